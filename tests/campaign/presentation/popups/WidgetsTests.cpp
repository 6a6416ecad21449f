/*
 * Checks the building blocks of the popups one by one: pictures, videos, swipes, request buttons
 * and layout components. Each test shows a small template, finds the component in it, drives it
 * directly and then looks at memory use, log lines or geometry. The video tests fetch from a
 * loopback server and count log lines by the prefix "OrbiqVideo: ", so one more message with that
 * prefix changes their results.
 */
#include "campaign/presentation/media/OrbiqImageView.h"
#include "campaign/presentation/media/OrbiqVideo.h"
#include "campaign/presentation/widgets/OrbiqGestureDetector.h"
#include "campaign/presentation/widgets/OrbiqRequestButton.h"
#include "platform/content/ContentPack.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layouts.h"
#include "platform/video/VideoPlayer.h"
#include "tests/campaign/presentation/popups/PopupTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MadeVideo.h"

namespace VantrixOrbiqSDK {
namespace {

using Widgets = PopupTest;

TEST_F(Widgets, APictureGivesBackEveryReferenceThatItDrops)
{
    LoadScene("- use: templates/campaign/samples/connection");
    Show("- use: templates/campaign/parts/picture");
    // With a limit of zero the cache has no room for textures that nobody uses, so memory still
    // counted at the end means a reference that was not given back.
    Connection().assetCache->TextureCacheMemoryLimit(0);
    const auto view = Find<OrbiqImageView>();
    const auto image = Get<Image>("Picture/Shown");
    const MediaPtr parcel = Prize("CODE");
    const ShowcasePtr other = std::make_shared<OrbiqCampaignShowcaseDataInternal>(
        Json::Parse("{'campaign_id':'c2','campaign_promo_image':'content://campaign/qr_code.png'}"));
    // Waits before it reads, so that loads still under way are counted too.
    const auto usedMemory = [&] {
        Wait();
        return Connection().assetCache->UsedTextureMemory();
    };

    view->Configure(parcel);
    // Follows at once, while the first picture is still loading. The late first answer must
    // neither replace qr_code.png nor keep its texture.
    view->Configure(other);
    EXPECT_GT(usedMemory(), 0);
    EXPECT_EQ(image->GetTexture()->Name(), "qr_code.png");
    view->Release();
    EXPECT_EQ(usedMemory(), 0) << "after an answer that came too late";

    view->Configure(parcel);
    // This time the first picture has arrived before the second is asked for, so the view ends
    // while it holds one texture and awaits another.
    Wait();
    view->Configure(other);
    DestroyNow(view);
    EXPECT_EQ(usedMemory(), 0) << "after the view's end";
}

TEST_F(Widgets, AVideoFallsBackOnTheWebOnceAndThenKeepsItsSpinner)
{
    LoopbackServer server;
    server.OnAny([](const LoopbackServer::Request& request) {
        // Every path but "/good" gets a body that is no video, which makes the web attempt fail as
        // well.
        return LoopbackServer::Reply{.body = request.path == "/good" ? *ContentPack::Read("campaign/parcel.mp4") : "?"};
    });
    Show("- use: templates/campaign/parts/media");
    const auto video = Find<OrbiqVideo>();
    const auto spinner = video->Owner().Find("Spinner");

    video->StartLoading();
    video->StartPlayingFromUrl("/no/such/file", server.Url() + "/good", true);
    EXPECT_TRUE(StepUntil([&] { return Find<VideoPlayer>()->FrameIndex() > 0; }));
    EXPECT_FALSE(spinner->IsActive());
    // The one line comes from the missing local file; the web copy then plays without a warning.
    EXPECT_EQ(log.Count("OrbiqVideo: "), 1);

    video->StartLoading();
    video->StartPlayingFromUrl("/no/such/file", server.Url() + "/bad", true);
    // The count runs on from the first round: one line from there, then one for the missing file
    // and one for the bad web answer make three.
    StepUntil([&] { return log.Count("OrbiqVideo: ") == 3; });
    // Gives a further attempt time to log a fourth line, which shows that the web is tried only
    // once.
    Wait();
    EXPECT_EQ(log.Count("OrbiqVideo: "), 3);
    EXPECT_TRUE(spinner->IsActive());
}

TEST_F(Widgets, AVideoLargerThanAPictureIsRefusedWithOneWarningAndKeepsItsSpinner)
{
    LoopbackServer server;
    server.On("/huge", {.body = MadeVideo{.frameSize = {4096, 4096}}.Encode(), .contentType = "video/x-matroska"});
    Show("- use: templates/campaign/parts/media");
    const auto video = Find<OrbiqVideo>();

    video->StartLoading();
    video->StartPlayingFromUrl("", server.Url("/huge"), true);
    EXPECT_TRUE(StepUntil([&] { return log.Has("OrbiqVideo: "); }));
    Wait();
    EXPECT_EQ(log.Count("OrbiqVideo: The video is 4096x4096"), 1);
    // Together with the count above, this shows that the size warning is the only message.
    EXPECT_EQ(log.Count("OrbiqVideo: "), 1);
    EXPECT_FALSE(Find<VideoPlayer>()->IsPrepared());
    EXPECT_TRUE(video->Owner().Find("Spinner")->IsActive());
}

TEST_F(Widgets, ASwipeIsMeasuredInScreenWidthsAndMustMeetItsBounds)
{
    Show("- {name: Pad, OrbiqGestureDetector: {SwipeRequirements: {MaxDuration: 0.5, MinLength: 0.1, MaxY: [true, "
         "0.25]}}}");
    std::optional<Vec2> swipe;
    const auto watch = Find<OrbiqGestureDetector>()->OnGestureDetected.Subscribe(
        [&](const OrbiqGesture& gesture) { swipe = gesture.Gesture.Swipe; });
    // Lengths on both axes are divided by the screen width, here 540. The first drag is too short,
    // as 40 / 540 is about 0.07 and the minimum is 0.1. The second strays too far vertically, as
    // 160 / 540 is about 0.30 and the limit is 0.25.
    for (const Vec2& rejected : {Vec2(-40, 0), Vec2(-270, 160)})
        Drag({400, 400}, Vec2(400, 400) + rejected);
    EXPECT_FALSE(swipe);
    // Moves by (-270, 135), which is (-0.5, 0.25) in widths. The vertical part lies exactly on its
    // limit, so the bound is inclusive.
    Drag({400, 400}, {130, 535});
    EXPECT_EQ(swipe, Vec2(-0.5f, 0.25f));
}

TEST_F(Widgets, ARequestButtonIsLockedUntilItsLastRequestEnds)
{
    Show("- {name: Send, Button: , OrbiqRequestButton: {_button: .}}");
    const auto button = Find<OrbiqRequestButton>();
    button->StartRequest();
    button->StartRequest();
    // Two requests are open, so the first end must leave the button locked. A plain on/off flag
    // would unlock it here.
    button->EndRequest();
    EXPECT_FALSE(button->Button()->IsInteractable());
    button->EndRequest();
    EXPECT_TRUE(button->Button()->IsInteractable());
}

TEST_F(Widgets, TheLayoutsOwnComponentsScaleTurnColourAndFit)
{
    Screen::SetSize(540, 960);
    // The safe area starts 96 of 960 units up, which gives the lower anchor of 0.1 expected for
    // Pad below.
    Screen::SetSafeArea(Rect{0, 96, 540, 768});
    Show(R"(- name: Pad
  OrbiqNonDrawingGraphic:
  OrbiqSafeArea:
  OrbiqPointerEvents: {_onPointerDown: [[Dot.SetTargetScaleX(1.2), Dot.StartScale]]}
- name: Dot
  Box: [10, 10]
  Image:
  OrbiqScaler:
  OrbiqRotator: {_rotationRate: 90}
  OrbiqColorOverTime: {_colorGradient: [[0, "000000"], [1, FFFFFF]]}
- name: List
  Box: [100, 700]
  ScrollView:
  OrbiqVerticalScrollRectItemSizer: {_itemPrefabLayoutElement: Model, _scrollRect: ., _layoutGroup: Items}
  children:
    - {name: Items, Box: stretch-top, Column: {spacing: 10}, children: [{name: Row, repeat: 5, LayoutItem: }]}
    - {name: Model, active: false, LayoutItem: {size: [0, 200]}})");
    Pass(1);
    // A quarter turn at a rate of 90 takes the right-hand axis from (1, 0) to (0, -1), so the
    // rotation is clockwise.
    EXPECT_NEAR(Get("Dot")->Owner().Right().y, -1, 0.01);
    EXPECT_NEAR(Get<Image>("Dot")->GetColor().r, 1, 0.05);
    Pass(1);
    // The gradient has reached white and come back to black, so it does not stop at its end.
    EXPECT_NEAR(Get<Image>("Dot")->GetColor().r, 0, 0.05);
    EXPECT_EQ(Get("Pad")->AnchorMin(), Vec2(0, 0.1f));

    Tap({100, 400});
    Wait();
    EXPECT_FLOAT_EQ(Get("Dot")->Owner().LocalScale().x, 1.2f);
    Get("List")->SetSize({100, 500});
    Step();
    // Three rows share the new height of 500 and each gives up the spacing of 10, so a row is
    // about 156.67 high instead of the model's 200. The resize comes after the list is set up,
    // which shows that the rows follow later changes.
    EXPECT_NEAR(Get<LayoutItem>("List/Items/Row")->PreferredSize().y, 500.f / 3 - 10, 0.01);
}

} // namespace
} // namespace VantrixOrbiqSDK
