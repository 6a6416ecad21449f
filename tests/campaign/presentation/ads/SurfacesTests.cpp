/*
 * Tests one ad surface with its group, impression tracker and click handler, all on a single
 * object named Board. A test builds textures from a made-up server record, calls Configure() on
 * the group to put them on the surface, and lets time pass. What the tracker measures, what a tap
 * opens and what the log reports are then compared with the creative on show. The group does not
 * configure itself on start, so nothing appears before Show() or ShowSurface() is called.
 */
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdClickHandler.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdGroup.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdImpressionTracker.h"
#include "platform/base/Files.h"
#include "platform/device/Journal.h"
#include "platform/input/InputFeed.h"
#include "platform/render/DebugLines.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "platform/ui/Image.h"
#include "tests/campaign/presentation/ads/AdWorld.h"

namespace VantrixOrbiqSDK {
namespace {

using Tracker = OrbiqInGameAdImpressionTracker;

/// A unit square in the middle of a view of 10 by 10 units.
class AdSurface : public AdTest {
public:
    AdSurface()
    {
        // With 500 pixels for 10 units, one unit is 50 pixels. The board at scale 4 covers pixels
        // 150 to 350 on both axes, so a touch at (250, 250) hits its middle.
        Screen::SetSize(500, 500);
        LoadScene(R"(
- {name: Viewer, position: [0, 0, -50], Camera: {main: true, orthographic: true, orthographicSize: 5}, EventSystem: }
- name: Board
  scale: 4
  MeshRenderer: {mesh: "mesh:quad", material: {shader: Unlit}}
  BoxCollider:
  OrbiqInGameAd: {TransitionType: Fade}
  OrbiqInGameAdClickHandler: {ClicksEnabled: true}
  OrbiqInGameAdGroup: {TextureId: T, Material: {shader: Orbiq/TextureTransition}, Ads: [.], ConfigureOnStart: false}
- {name: Cover, active: false, Canvas: , children: [{name: Sheet, Panel: }]}
)");
        ad = Find<OrbiqInGameAd>();
        group = Find<OrbiqInGameAdGroup>();
        tracker = ad->ImpressionTracker();
        OrbiqInGameAds::SetImpressionUserId("user");
        OrbiqInGameAds::SetImpressionCamera(Camera::Main());
        Tracker::GlobalLogFlags = OrbiqInGameAdImpressionTrackerLogFlags::Everything;
    }

    // The region is the left half of the 64x64 texture that ShowSurface() builds.
    void Show(const std::vector<std::string>& creatives) { ShowSurface(Surface({0, 0, 32, 64}, creatives)); }
    void ShowSurface(const std::string& surface)
    {
        Build({64, 64}, {surface});
        group->Configure();
    }

    void Tap()
    {
        InputFeed::FingerDown(0, {250, 250});
        Step(2);
        InputFeed::FingerUp(0);
        Step(2);
    }

    // Expects a campaign id on an asset that is not null. In these records the id equals the name
    // of the creative.
    static std::string NameOf(const AdAssetPtr& asset) { return asset ? *asset->campaignId() : "none"; }
    // A whole number means that this creative is at rest, and 1.5 is halfway from the second to
    // the third.
    float Position() const { return group->Material->GetVectors("_TransitionInfos").at(0).x; }
    // Joins the contents of the impression files on disk. The result is empty as long as nothing
    // has been written.
    static std::string PendingImpressions()
    {
        std::string text;
        for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder()))
            if (entry.path().extension() == ".odb")
                text += Files::Read(entry.path());
        return text;
    }

    Handle<OrbiqInGameAd> ad;
    Handle<OrbiqInGameAdGroup> group;
    Handle<Tracker> tracker;
};

TEST_F(AdSurface, SamplesItsRegionOfTheRealTextureAndGetsItsOwnLookBack)
{
    const auto renderer = ad->Renderer();
    const auto ownMesh = renderer->GetMesh();
    const auto ownMaterial = renderer->GetMaterial();
    Build({256, 192}, {Surface({0, 0, 8, 8}, {"red"}), Surface({128, 0, 128, 192}, {"blue"})},
          OrbiqInGameAdTextureFlags::UsePowerOfTwoTexture);
    // Picks the second region, x from 128 to 256 and y from 0 to 192. The texture grows to
    // 256x256, so that region is (0.5, 0) with size (0.5, 0.75) in texture coordinates.
    ad->SurfaceIndex = 1;
    group->Configure();

    const MeshData& data = renderer->GetMesh()->Data();
    // The bounds start at opposite extremes so that the first coordinate replaces both.
    Vec4 lowest(1), highest(0);
    for (const Vec4& uv : data.uvs[0]) {
        lowest = glm::min(lowest, uv);
        highest = glm::max(highest, uv);
    }
    // The coordinates are drawn in by 0.5% of the region's size at the edges: 0.5 + 0.5 * 0.005 =
    // 0.5025 on the left, and 0.75 * 0.995 at the top.
    EXPECT_NEAR(lowest.x, 0.5025, 1e-5);
    EXPECT_NEAR(highest.y, 0.75 * 0.995, 1e-5);
    EXPECT_EQ(data.uvs[3].at(0), Vec4(0.5, 0, 0.5, 0.75));
    EXPECT_EQ(data.colors.at(0), (Color{1, 0, 0, 0}));
    EXPECT_EQ(renderer->GetMaterial(), group->Material);
    EXPECT_EQ(renderer->Overrides().GetFloat("_Transition"), 3);

    // A surface belongs to one group at a time. The second group is refused with a log message,
    // and the first keeps its hold until Release().
    const auto rival = Add<OrbiqInGameAdGroup>();
    rival->Ads = group->Ads;
    rival->Material = group->Material;
    rival->Configure();
    EXPECT_TRUE(log.Has("is already in use by another OrbiqInGameAdGroup"));

    group->Release();
    EXPECT_EQ(renderer->GetMesh(), ownMesh);
    EXPECT_EQ(renderer->GetMaterial(), ownMaterial);
    EXPECT_FALSE(group->Material->GetTexture("_MainTex"));
    // This table is shared by all surfaces, so an entry left behind would outlive the group's use
    // of it.
    EXPECT_TRUE(OrbiqInGameAd::PropertyBlockInfos.empty());
}

TEST_F(AdSurface, WithItsOwnMaterialShowsOnlyTheFirstCreative)
{
    ad->OverrideAdGroupMaterial = true;
    Show({"red", "blue"});
    // Eight seconds are enough for a shared material to move on to the next creative, as the
    // rotation test shows.
    Pass(8);
    EXPECT_EQ(ad->Renderer()->GetMaterial()->GetTexture("_MainTex")->Pixel(0, 0), Color::Red);
    EXPECT_EQ(NameOf(tracker->ActiveAdAsset()), "red");
    EXPECT_EQ(log.Count("Load impression triggered"), 1);
}

TEST_F(AdSurface, KeepsItsPosterForARegionWithoutArea)
{
    // The region has a width of 0, so there is nothing to sample and the renderer keeps the
    // material it had.
    Build({64, 64}, {Surface({0, 0, 0, 64}, {"red"})});
    group->Configure();
    EXPECT_NE(ad->Renderer()->GetMaterial(), group->Material);
}

TEST_F(AdSurface, RotatesAndNeverCountsOrOpensACreativeThatWasNotDrawn)
{
    Show({"lost", "red", "blue"});
    // Three creatives are listed, but "lost" cannot be loaded and so reports no load impression.
    EXPECT_EQ(log.Count("Load impression triggered"), 2);

    const struct {
        double after;
        float position;
        const char *measured, *clicked;
    } steps[] = {{1, 0, "none", "none"},
                 {7, 1, "red", "red"},
                 {5, 1.5f, "none", "red"},
                 {2, 2, "blue", "blue"},
                 {7, 0, "none", "none"}};
    // The waits add up to 1, 8, 13, 15 and 22 seconds. At 13 the surface is between red and blue:
    // nothing is measured, while a click still leads to red. At 22 the rotation is back at "lost",
    // which is neither measured nor clickable.
    for (const auto& step : steps) {
        Pass(step.after);
        EXPECT_NEAR(Position(), step.position, 0.06);
        EXPECT_EQ(NameOf(tracker->ActiveAdAsset()), step.measured);
        EXPECT_EQ(NameOf(ad->ClickHandler()->ActiveAdAsset), step.clicked);
        EXPECT_EQ(tracker->IsScreenTimeImpressionActive(), tracker->ActiveAdAsset() != nullptr);
    }
}

TEST_F(AdSurface, CountsAsSeenOnlyWhenLargeNearAndFacingAnImpressionCamera)
{
    Show({"red"});
    // The board's area is scale squared out of 100 square units, so 1.76 gives 3.1% and 1.70 gives
    // 2.9%, either side of the limit. At x = 5 and scale 2, half of its 4% lies outside and 2%
    // remains. At 60 degrees it still fills about 18%, so there the angle decides. The camera is
    // 50 units away, hence the distance limit of 49 in the last case.
    const struct {
        const char* what;
        float scale, x, turn, maxDistance;
        bool isSeen;
    } cases[] = {
        {"3.1% of the screen", 1.76f, 0, 0, 100, true},
        {"2.9% of the screen", 1.70f, 0, 0, 100, false},
        {"half beyond the edge", 2, 5, 0, 100, false},
        {"at 50 degrees", 6, 0, 50, 100, true},
        {"at 60 degrees", 6, 0, 60, 100, false},
        {"from behind", 6, 0, 180, 100, false},
        {"too far", 6, 0, 0, 49, false},
    };
    Tracker::Thresholds.ScreenTimeImpressionMaxDistanceEnabled = true;
    // The debug drawing must not change the verdict, so the cases run with and without it.
    // Triangles appear just when the surface is seen and drawing is on.
    for (const bool isDebugging : {false, true}) {
        Tracker::GlobalDebugVisualizeImpressions = isDebugging;
        for (const auto& each : cases) {
            ad->Owner().SetLocalScale(Vec3(each.scale));
            ad->Owner().SetPositionAndRotation({each.x, 0, 0}, Math::Euler(0, each.turn, 0));
            Tracker::Thresholds.ScreenTimeImpressionMaxDistance = each.maxDistance;
            Step(2);
            EXPECT_EQ(tracker->IsScreenTimeImpressionActive(), each.isSeen) << each.what;
            EXPECT_EQ(!DebugLines::Triangles().empty(), each.isSeen && isDebugging) << each.what;
        }
    }

    // The thresholds are shared by all trackers, so the defaults return before the check without a
    // camera.
    Tracker::Thresholds = {};
    OrbiqInGameAds::SetImpressionCamera(nullptr);
    Step();
    EXPECT_FALSE(tracker->IsScreenTimeImpressionActive());
}

TEST_F(AdSurface, ReportsALongViewInPiecesAndTheSameAdsOnlyOnce)
{
    Show({"red"});
    // In 75 seconds two pieces are completed and a third is under way, which gives three starts.
    // Configuring again ends the third, but must not report the load of the same ad a second time.
    Pass(75);
    EXPECT_EQ(log.Count("Screen time impression started"), 3);
    EXPECT_EQ(log.Count("red.png, 300"), 2);

    group->Configure();
    EXPECT_EQ(log.Count("Screen time impression ended"), 3);
    EXPECT_EQ(log.Count("Load impression triggered"), 1);
}

TEST_F(AdSurface, WritesItsImpressionsWhenThePauseFollowsALossOfFocus)
{
    Show({"red"});
    Pass(1);
    // A running impression is not on disk yet. Suspending has to write it, since an app may not
    // get another chance to run.
    ASSERT_EQ(PendingImpressions(), "");
    Application::Suspend();
    EXPECT_THAT(PendingImpressions(), testing::HasSubstr("red.png"));

    Application::Resume();
    Step(2);
    EXPECT_TRUE(tracker->IsScreenTimeImpressionActive());
}

TEST_F(AdSurface, OpensItsPageForATapButNotForADragAPinchOrThroughTheUI)
{
    Show({"red"});
    OrbiqInGameAdClickHandler::GlobalLogFlags = OrbiqInGameAdClickHandlerLogFlags::Click;
    // Clears the log first, so the answer covers this one gesture.
    const auto opensAfterMoving = [&](float pixels) {
        log.Clear();
        InputFeed::FingerDown(0, {250, 250});
        Step(2);
        InputFeed::FingerMove(0, {250 + pixels, 250});
        Step(2);
        InputFeed::FingerUp(0);
        Step(2);
        return log.Has("Clicked Board - URL: https://example.com/red");
    };
    // The limit lies between 14 and 15 pixels: a finger that moved 15 counts as a drag.
    EXPECT_FALSE(opensAfterMoving(15));
    EXPECT_TRUE(opensAfterMoving(14));

    const Handle<SceneObject> sheet = &Find<Panel>()->Owner();
    // The panel lies over the board and takes the touch until it is listed in IgnoreUIElements.
    sheet->Parent()->SetActive(true);
    EXPECT_FALSE(opensAfterMoving(0));
    EXPECT_TRUE(log.Has("Ad click blocked by Sheet."));
    ad->ClickHandler()->IgnoreUIElements = {{sheet}};
    EXPECT_TRUE(opensAfterMoving(0));

    InputFeed::FingerDown(0, {250, 250});
    // A second finger turns the touch into a pinch, even if it is far from the board and the first
    // finger is lifted without having moved.
    InputFeed::FingerDown(1, {10, 10});
    Step(3);
    log.Clear();
    InputFeed::FingerUp(0);
    Step(2);
    EXPECT_FALSE(log.Has("Clicked"));
}

TEST_F(AdSurface, LeadsOnlyToAWebPageWhateverTheServerNames)
{
    for (const std::string url : {"ssh://example.com/red", "javascript:alert(1)", "file:///etc/passwd", "-red"}) {
        std::string surface = Surface({0, 0, 32, 64}, {"red"});
        // Should the address not be found in the record, replace() throws std::out_of_range, so
        // the test cannot pass with the record unchanged.
        surface.replace(surface.find("https://example.com/red"), std::string_view("https://example.com/red").size(),
                        url);
        ShowSurface(surface);
        Tap();
        EXPECT_TRUE(log.Has("Ad click URL is not a web page and is not opened: " + url)) << url;
    }
    // The journal records calls to the device. It must be empty after four taps, so that the
    // single entry below belongs to the web page.
    EXPECT_TRUE(Journal::Entries("device", "openLink").empty());

    Show({"red"});
    Tap();
    const auto opened = Journal::Entries("device", "openLink");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments["url"].AsString(), "https://example.com/red");

    // What the click's log line shows of a page that the server names stays within that line.
    OrbiqInGameAdClickHandler::GlobalLogFlags = OrbiqInGameAdClickHandlerLogFlags::Click;
    std::string surface = Surface({0, 0, 32, 64}, {"red"});
    // The raw literal holds backslash escapes and no real line break. The log has to show the same
    // escapes, so that "[Error] FORGED" does not begin a line of its own.
    surface.replace(surface.find("example.com/red"), std::string_view("example.com/red").size(),
                    R"(example.com/red\r\n[Error] FORGED)");
    ShowSurface(surface);
    Tap();
    EXPECT_TRUE(log.Has(R"(Clicked Board - URL: https://example.com/red\r\n[Error] FORGED)"));
    EXPECT_FALSE(log.Has("\n[Error] FORGED"));
}

} // namespace
} // namespace VantrixOrbiqSDK
