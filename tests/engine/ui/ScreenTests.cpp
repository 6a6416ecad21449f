/*
 * Drives the screen system as a player would, with taps, the back key and passing time, and checks
 * which screens show, in what order and how often their callbacks run. One facade shows the main
 * screen, and each overlay runs in a flow of its own above it, taken from a limited number that is
 * used again. Screens may animate in and out, so much of the checking is about what happens during
 * a tween: closing twice, reopening, redirecting. The tests after the Screens fixture's own build
 * smaller scenes for loading, markers and animator states.
 */
#include "engine/ui/input/BackButtonHandler.h"
#include "engine/ui/input/SimulateButtonPress.h"
#include "engine/ui/input/UIInputBlocker.h"
#include "engine/ui/screens/LoadingBar.h"
#include "engine/ui/screens/ScreenAnimator.h"
#include "engine/ui/screens/ScreenFacade.h"
#include "engine/ui/screens/ScreenFader.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/screens/ScreenLoading.h"
#include "engine/ui/space/ItemIndicatorHud.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "platform/base/Hash.h"
#include "platform/content/ContentPack.h"
#include "platform/render/Screen.h"
#include "platform/ui/Gui.h"
#include "tests/engine/ui/UiWorld.h"

using namespace BrellowEngine;

namespace {

// A screen that counts its shows and can end its own flow at two awkward moments: while it is
// still being shown, and while the back key is being handed round.
class Page : public ScreenBase {
public:
    void OnShowScreen() override
    {
        ScreenBase::OnShowScreen();
        ++shows;
        // The base class has finished its part by now, so the flow is ended from inside the show
        // call, before the caller gets control back.
        if (refuses)
            EndFlow();
    }

    void OnDeviceBackButtonPressed(bool& isHandled) override
    {
        // Left false, this lets the key travel on to the screen's layers; set true, it stops the
        // key here.
        isHandled = closesOnBack;
        if (closesOnBack)
            EndFlow();
    }

    int shows = 0;
    bool refuses = false;
    bool closesOnBack = false;
};

// Builds one scene for the tests below, with Hud as the main screen and the others waiting
// inactive. Its destructor then compares the number of logged errors, so a test that provokes some
// must set expectedErrors.
class Screens : public UiTest {
protected:
    Screens()
    {
        // The scene names Page as a component, so the type has to be known before the scene loads.
        Types::Register<Page>();
        // Shop fades for 0.2 seconds each way, and Map takes 0.2 to come in and 0.3 to leave,
        // which sets the waiting times in the tests. The other screens have no animation and
        // appear or close at once. Depth decides who lies in front, whatever the order in this
        // list.
        LoadScene(R"(
- {name: Input, OverridableInputModule: , BackButtonHandler: }
- name: Ui
  Canvas:
  ScreenFacade: {_uiMainCanvas: .}
  children:
    - name: Shop
      active: false
      Canvas:
      Page: {_uiScreenDepth: 20}
      ScreenAnimations: {_showScreenAnimID: show, _exitScreenAnimID: exit}
      ClipPlayer: {clips: {show: {alpha: {0: 0, 0.2: 1}}, exit: {alpha: {0: 1, 0.2: 0}}}}
      Panel:
      children: [{name: Close, Box: {anchor: top, size: 200}, ProjectButton: {_id: CLOSE, onClick: Shop.EndFlow}}]
    - name: Hud
      active: false
      Canvas:
      Page: {_uiScreenDepth: 1, _screenSafeRect: Safe}
      children:
        - {name: Safe, Box: }
        - {name: Open, Box: [200, 200], ProjectButton: {_id: OPEN}, ButtonCanvasFader: }
        - {name: Other, Box: {anchor: bottom, size: 200}, ProjectButton: }
    - name: Map
      active: false
      Page: {_uiScreenDepth: 2}
      ScreenAnimator: {_isAutoTweenIn: true, _isAutoTweenOut: true}
      Animator: {clips: {show: {when: SHOW, alpha: {0: 0, 0.2: 1}}, hide: {from: show, alpha: {0: 1, 0.3: 0}}}}
    - {name: Tip, active: false, Page: {_uiScreenDepth: 30}}
    - {name: Note, active: false, Page: {_uiScreenDepth: 40}}
    - {name: Coins, active: false, Page: {_uiScreenDepth: 5, _isLayer: true}}
)");
        Step();
        facade = Facades<ScreenFacade>::Instance();
        for (auto [screen, name] : {std::pair{&hud, "Hud"},
                                    {&shop, "Shop"},
                                    {&map, "Map"},
                                    {&tip, "Tip"},
                                    {&note, "Note"},
                                    {&coins, "Coins"}})
            *screen = Named<Page>(name);
        facade->ShowScreen("Hud");
        // Opened by this button, Shop adds one to ends when its flow is over. Tests that open
        // screens themselves pass their own callbacks.
        Named<Button>("Open")->OnClick.Add([this] { ScreenHelper::ShowScreen(shop, true, {}, countEnd); });
        // Drops what the set-up logged, so the destructor judges the test alone.
        log.Clear();
    }

    ~Screens() override { EXPECT_THAT(log.Errors(), testing::SizeIs(expectedErrors)); }

    Handle<ScreenFacade> facade;
    Handle<Page> hud, shop, map, tip, note, coins;
    int ends = 0;
    size_t expectedErrors = 0;
    Callback<> countEnd = [this] { ++ends; };
};

TEST_F(Screens, AnOverlayOpensAndClosesByTouchAndCoversWhatIsBehindIt)
{
    Tap("Open");
    EXPECT_TRUE(shop->_pIsTweening());
    // The overlay becomes the current screen only when its tween is over.
    EXPECT_EQ(facade->_pCurrentScreen(), hud);
    Pass(0.3);
    EXPECT_EQ(facade->_pCurrentLocation(), "Hud.Shop");
    EXPECT_TRUE(ScreenHelper::IsScreenOnTop(shop));
    // Shop stands before Hud in the scene's list, so showing it must have moved it to the front.
    EXPECT_LT(hud->Owner().SiblingIndex(), shop->Owner().SiblingIndex());

    Tap("Other");
    // The tap lands on Shop, not on the button behind it, and the last button pressed is still the
    // one that opened the overlay.
    EXPECT_EQ(ProjectButton::_pCurrentButton()->_id, "OPEN");

    Tap("Close");
    // The second tap falls into the closing tween. It must neither close Shop at once nor count a
    // second end.
    Tap("Close");
    EXPECT_TRUE(shop->_pIsShowing());
    Pass(0.3);
    EXPECT_FALSE(shop->Owner().IsActive());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(facade->_pPreviousLocation(), "Hud.Shop");
    EXPECT_TRUE(ScreenHelper::IsScreenOnTop(hud));
}

TEST_F(Screens, TheBackKeyReachesTheFrontScreenThenItsLayersUnlessBlocked)
{
    tip->AddLayer(coins);
    ScreenHelper::ShowScreen(tip, true);
    Press(Key::Escape);
    EXPECT_TRUE(tip->_pIsShowing());

    // Tip does not handle the key, so it goes on to its layer Coins, whose closing takes Tip
    // along. Hud would close too if the key reached it, which proves that it stops at the front
    // flow.
    coins->closesOnBack = hud->closesOnBack = true;
    // A block is held under a name and lasts until the same name releases it.
    BackButtonHandler::BlockBackButton(true, "lesson");
    Press(Key::Escape);
    EXPECT_TRUE(tip->_pIsShowing());

    BackButtonHandler::BlockBackButton(false, "lesson");
    Press(Key::Escape);
    EXPECT_FALSE(tip->_pIsShowing() || coins->_pIsShowing());
    EXPECT_TRUE(hud->_pIsShowing());
}

TEST_F(Screens, AClosedOverlayNeitherEndsTwiceNorClosesTheNextUserOfItsFlow)
{
    // The callback ends the flow again from inside its own ending, and two plain calls follow;
    // together they still make one end.
    ScreenHelper::ShowScreen(tip, true, {}, [&] { ++ends, tip->EndFlow(); });
    const Handle<ScreenFlow> flow = tip->_pScreenFlow();
    tip->EndFlow();
    tip->EndFlow();
    EXPECT_EQ(ends, 1);

    // Flows are handed out again after use. Note is reopened until it receives the one Tip had, so
    // that Tip's late call could hit the wrong screen.
    while (note->_pScreenFlow() != flow) {
        ScreenHelper::EndScreenFlow(note);
        ScreenHelper::ShowScreen(note, true);
    }
    // Tip has nothing left to end, yet the callback still runs, so a caller waiting for it is not
    // left hanging. Note keeps the flow.
    tip->EndFlow(countEnd);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(note->_pIsShowing());
}

TEST_F(Screens, AScreenThatEndsItsFlowAsItShowsCanBeOpenedAgain)
{
    tip->AddLayer(coins);
    tip->refuses = true;
    ScreenHelper::ShowScreen(tip, true, {}, countEnd);
    // Ending during the show must leave nothing behind: neither the layer nor a second flow.
    EXPECT_FALSE(tip->_pIsShowing() || coins->_pIsShowing() || facade->_pMoreThanOneFlowActive());
    EXPECT_EQ(ends, 1);

    tip->refuses = false;
    ScreenHelper::ShowScreen(tip, true);
    EXPECT_EQ(facade->_pCurrentScreen(), tip);
}

TEST_F(Screens, AScreenReopenedFromItsShowCallbackCompletesAgain)
{
    // The callback runs when Shop has come in, and closes and reopens it on the spot. Here ends
    // counts the completed second show, not a closing.
    ScreenHelper::ShowScreen(shop, true, [&] {
        shop->ExitScreen(false, true);
        facade->ShowPopupOverlay(shop, countEnd);
    });
    Pass(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(facade->_pIsAnyScreenTweening());
}

TEST_F(Screens, RefusedOverlaysCostNoFlowAndAllScreensCanBeClosed)
{
    // Hud is already showing, so the request is refused before it takes up a flow.
    facade->ShowPopupOverlay(hud);
    EXPECT_FALSE(facade->_pMoreThanOneFlowActive());

    tip->AddLayer(coins);
    // Besides the main one there is room for three overlay flows. Map comes last and is turned
    // away.
    for (const Handle<Page>& screen : {note, tip, shop, map})
        ScreenHelper::ShowScreen(screen, true, {}, countEnd);
    Pass(0.3);
    EXPECT_TRUE(log.Has("Failed to create new flow"));
    // The location is sorted by depth, 1, 20, 30 and 40, although Note was opened first and Shop
    // last.
    EXPECT_EQ(facade->_pCurrentLocation(), "Hud.Shop.Tip.Note");
    expectedErrors = 2;

    ScreenHelper::CloseAllScreens();
    Pass(0.3);
    // Only Note, Tip and Shop count; the callback given for the refused Map never runs.
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(facade->_pCurrentLocation(), "");
}

TEST_F(Screens, SharedLayersStayUpAndARedirectionDropsThem)
{
    for (const Handle<Page>& screen : {hud, shop, tip})
        screen->AddLayer(coins);
    hud->Navigate(shop);
    Pass(0.3);
    // Coins belongs to both screens, so it stays up during the change instead of being hidden and
    // shown again.
    EXPECT_EQ(coins->shows, 1);

    shop->Navigate(tip, false, true, countEnd);
    EXPECT_TRUE(coins->_pIsShowing());
    // Shop is still leaving for Tip when it is sent to Note instead. Coins stayed because Tip has
    // it too; Note does not, so it goes at once. Tip is never shown and its callback never runs.
    shop->Navigate(note);
    EXPECT_FALSE(coins->_pIsShowing() || note->_pIsShowing());
    Pass(0.3);
    EXPECT_EQ(facade->_pCurrentScreen(), note);
    EXPECT_EQ(tip->shows + ends, 0);

    note->NavigateBack();
    EXPECT_TRUE(shop->_pIsTweening());
    facade->ShowScreen(tip);
    EXPECT_FALSE(shop->_pIsShowing());
    // Shop was interrupted on its way in, and the way back from Tip leads past it to Hud.
    tip->NavigateBack();
    EXPECT_EQ(facade->_pCurrentScreen(), hud);
}

TEST_F(Screens, AnExitThatDoesNotBlockLetsTheNextScreenStart)
{
    facade->ShowScreen(map);
    Step(3);
    EXPECT_TRUE(map->_pIsTweening());
    Pass(0.3);
    facade->ShowPreviousScreen();
    Step(2);
    // Map needs 0.3 seconds to fade out, but Hud shows after two frames, so both are up for a
    // while.
    EXPECT_TRUE(hud->_pIsShowing() && map->_pIsShowing());
    Pass(0.4);
    EXPECT_FALSE(map->_pIsShowing());
}

TEST_F(Screens, ALockLeavesOneButtonAndThoseThatComeLater)
{
    // Even an unknown id locks the buttons; the null result is the only sign that none was spared.
    EXPECT_EQ(ProjectButton::DisableAllButtonsExcept("MISSING"), nullptr);
    Tap("Open");
    EXPECT_FALSE(shop->_pIsShowing());
    EXPECT_EQ(Named<Group>("Open")->Alpha(), 0.5f);

    ProjectButton::DisableAllButtonsExcept("OPEN");
    Tap("Other");
    EXPECT_EQ(ProjectButton::_pCurrentButton(), nullptr);
    Tap("Open");
    // Close sat in the inactive Shop when the lock was set, so it was not caught by it and works
    // as soon as the screen opens.
    EXPECT_TRUE(ProjectButton::GetButtonById("CLOSE")->_pInteractable());
    ProjectButton::EnableAllButtons();
    EXPECT_TRUE(Named<ProjectButton>("Other")->_pInteractable());
    Pass(0.3);
    EXPECT_TRUE(Math::Approximately(Named<Box>("Open")->Owner().LocalScale(), Math::One));
}

TEST_F(Screens, InputStaysBlockedUntilEveryoneLetsGoAndASimulatedPressIsARealTap)
{
    // Each request is counted by its name. Releasing "ad" alone changes nothing as long as "load"
    // still holds.
    UIInputBlocker::RequestInputBlocked(true, "ad");
    UIInputBlocker::RequestInputBlocked(true, "load");
    UIInputBlocker::RequestInputBlocked(false, "ad");
    Tap("Open");
    EXPECT_FALSE(shop->_pIsShowing());

    UIInputBlocker::RequestInputBlocked(false, "load");
    SimulateButtonPress::SimulateButtonPressAttempt(Named<Button>("Open"));
    Pass(0.3);
    EXPECT_TRUE(shop->_pIsShowing());
    Tap("Close");
    Pass(0.3);
    EXPECT_EQ(ends, 1);
}

TEST_F(Screens, FollowTheSafeAreaAndFadeInASecond)
{
    // The upper quarter of the screen is cut off, so the Hud's rectangle must end at 0.75 of the
    // height.
    Screen::SetSafeArea(Rect::FromMinMax({}, Screen::Size() * Vec2(1, 0.75f)));
    const Handle<ScreenFader> fader = hud->Owner().AddComponent<ScreenFader>();
    fader->BeginFade(ScreenFader::EFadeState::OUT, countEnd);
    // The second fade replaces the first at once. Half a second in, alpha is near 0.5, and after
    // 1.1 seconds just one of the two callbacks has run.
    fader->BeginFade(ScreenFader::EFadeState::IN, countEnd);
    Pass(0.5);
    EXPECT_EQ(hud->_pScreenSafeRect()->AnchorMax(), Vec2(1, 0.75f));
    EXPECT_NEAR(hud->GetComponent<Group>()->Alpha(), 0.5, 0.03);
    Pass(0.6);
    EXPECT_EQ(ends, 1);
}

TEST_F(UiTest, StartUpShowsTheLoadingScreenWhoseBarFollowsTheJobs)
{
    // Endless is inactive and never finishes. With one job of two done the bar may climb to 0.5
    // but no further, and it gets there gradually, standing near 0.25 after one second.
    LoadScene(R"(
- name: Ui
  ScreenFacade:
  children: [{name: Loading, active: false, ScreenLoading: {_loadingBar: .}, Slider: }]
- name: Jobs
  InitialisationFacade:
  LoadingBar: {_initObjs: [First, Endless]}
  children:
    - {name: First, ScreenFlowInit: {_screenName: Loading}}
- {name: Endless, active: false, ScreenFlowInit: }
)");
    Pass(1);
    EXPECT_TRUE(ScreenLoading::_pInstance()->_pIsShowing());
    EXPECT_NEAR(Find<Slider>()->Value(), 0.25, 0.02);
    Pass(3);
    EXPECT_EQ(Find<Slider>()->Value(), 0.5f);
    DestroyNow(LoadingBar::_pInstance());
    // Without a bar progress reads as complete, not as the last value shown.
    EXPECT_EQ(LoadingBar::_pProgress(), 1);
}

TEST_F(UiTest, ALoadedScreenWaitsInactiveAndItsMarkerFollowsTheWorld)
{
    ContentPack::Provide("screens/test_notice.yaml", R"(
name: Notice
Canvas:
ScreenLoading: {_uiScreenDepth: 7}
children: [{name: Marker, Box: [10, 10], ItemIndicatorHud: }]
)");
    LoadScene(R"(
- {name: Eye, tag: MainCamera, Camera: }
- {name: UiCamera, Camera: {orthographic: true}}
- {name: Sign, Canvas: {space: world}, WorldSpaceUI: }
- {name: Ui, Canvas: {camera: UiCamera}, ScreenFacade: {_uiMainCanvas: ., _uiCamera: UiCamera}}
)");
    const Handle<ScreenBase> notice =
        Find<ScreenFacade>()->LoadScreenPrefab(Resources::Load<ScreenBase>("screens/test_notice"));
    // The screen registers itself as the instance although it is still inactive.
    EXPECT_EQ(ScreenLoading::_pInstance(), notice);
    EXPECT_FALSE(notice->Owner().IsActive());
    Find<ScreenFacade>()->ShowScreen("Notice");
    EXPECT_EQ(notice->_pCanvas()->SortingOrder(), 7);

    const Vec3 tank(1, 2, 10);
    Find<ItemIndicatorHud>()->Initialise(tank);
    Step(2);
    // The marker is placed by the main camera's view of the point, not by the camera that draws
    // the canvas, and may be off by at most one unit.
    EXPECT_NEAR(Math::Distance(Named<Box>("Marker")->ScreenRect().Center(), Vec2(Camera::Main()->WorldToScreen(tank))),
                0, 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(UiTest, AnAnimatedScreenHasComeInOnceItsTaggedStateIsLeft)
{
    LoadScene(R"(
- name: Sign
  Group:
  ScreenAnimator: {_isAutoTweenIn: true}
  Animator:
    clips:
      show: {when: SHOW, alpha: {0: 0, 0.2: 1}, behaviours: {type: ScreenAnimatorStateBehaviour, _animationType: TWEEN_IN}}
      hide: {from: show, alpha: {0: 1, 1: 0}}
)");
    const Handle<ScreenAnimator> animator = Find<ScreenAnimator>();
    animator->BeginAutoTweenIn();
    Step(2);
    EXPECT_TRUE(animator->_pIsTweeningIn());

    // Leaving the tagged state is enough. The assertion makes sure that the blend to the next
    // state is still running, so the answer does not depend on its end.
    Find<Animator>()->SetBool(Hash::OfName("SHOW"), false);
    Pass(0.5);
    ASSERT_TRUE(Find<Animator>()->IsInTransition());
    EXPECT_FALSE(animator->_pIsTweeningIn());
}

TEST_F(Screens, TheDevelopersViewListsEachFlowsScreenAndHistory)
{
    // The debug view is drawn as part of a frame, so a small component has to call it from its own
    // drawing.
    struct Overlay : Component {
        void DrawGui() override { Facades<ScreenFacade>::Instance()->DebugRender(); }
    };
    facade->ShowScreen("Map");
    ScreenHelper::ShowScreen(tip, true);
    Add<Overlay>();
    Step();
    EXPECT_THAT(Gui::ShownTexts(), testing::IsSupersetOf({"Map", "Hud", "Tip"}));
}

TEST(ScreenHelpers, BlendColoursInARingAndSpaceOutNames)
{
    const Color colours[] = {Color::Red, Color::Blue};
    // The array is a ring: 0.625 of 2 colours is position 1.25, a quarter of the way from blue
    // back round to red. Position 1 lies outside the ring and gives white.
    EXPECT_EQ(ScreenBase::getColourFromArray(colours, 0.625f), (Color{0.25f, 0, 0.75f}));
    EXPECT_EQ(ScreenBase::getColourFromArray(colours, 1), Color::White);
    EXPECT_EQ(ScreenBase::formatCamelCaseForDebug("screenOverlayShop2"), "Screen Overlay Shop 2");
}

} // namespace
