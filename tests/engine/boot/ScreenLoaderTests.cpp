/*
 * Checks how screens are created from content, registered with the screen facade and shown, both
 * at start-up and after a scene change. The fixture provides one small template per screen type
 * and a facade object, and the tests then load YAML that names those templates and step frames
 * until the wanted state is reached.
 */
#include "engine/boot/DefaultSceneLoader.h"
#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/ScreenLoader.h"
#include "engine/ui/EngineUiTypes.h"
#include "engine/ui/screens/ScreenFacade.h"
#include "tests/engine/boot/BootTest.h"

using namespace BrellowEngine;

namespace {

// Counts the announcements, so that a test can tell one joint call from one call per screen.
struct Splash : ScreenBase {
    void OnNewScreensRegistered() override { ++announcements; }
    int announcements = 0;
};
struct Menu : ScreenBase {};
struct Notice : ScreenBase {};

class BootScreens : public BootTest {
protected:
    BootScreens()
    {
        RegisterEngineUiTypes();
        Types::Register<Splash, Menu, Notice>();
        // Doubled braces are literal in fmt, so Menu yields "{name: Menu, Box: , Menu: }", an
        // object that carries the component of the same name.
        for (const std::string name : {"Splash", "Menu", "Notice"})
            ContentPack::Provide("screens/test_" + name + ".yaml", fmt::format("{{name: {0}, Box: , {0}: }}", name));
        LoadScene("[{name: Screens, ScreenFacade: }]");
        Step();
    }

    std::string Location() { return Find<ScreenFacade>()->_pCurrentLocation(); }
};

} // namespace

TEST_F(BootScreens, AreMadeOneAFrameAnnouncedTogetherAndTheFirstMarkedOneShows)
{
    // The second entry is marked but names no screen, so it must be passed over. Menu is then the
    // first marked screen, and Notice, marked as well, must not take its place.
    LoadScene(R"(
- name: Loader
  ScreenLoader:
    screensToLoad:
      - {screenBase: screens/test_Splash}
      - {immediatelyShowOnLoad: true}
      - {screenBase: screens/test_Menu, immediatelyShowOnLoad: true}
      - {screenBase: screens/test_Notice, immediatelyShowOnLoad: true}
  ScreenDownloader: {_loader: .}
)");
    // Stopping at the frame in which Menu appears shows that Notice is not made in that same frame
    // and that nothing is announced halfway.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Find<Menu>()); }));
    EXPECT_FALSE(Find<Notice>());
    EXPECT_EQ(Find<Splash>()->announcements, 0);

    ASSERT_TRUE(FinishJobs());
    Pass(1);
    EXPECT_EQ(Find<Splash>()->announcements, 1);
    EXPECT_EQ(Location(), "Menu");
}

TEST_F(BootScreens, ASceneCanBeKeptFromShowingItsOwnFirstScreen)
{
    LoadScene("[{name: Loader, ScreenLoader: {screensToLoad: [{screenBase: screens/test_Menu}]}}]");
    ASSERT_TRUE(FinishJobs());
    ContentPack::Provide("scenes/Park.yaml", "[{name: First, ScreenFlowInit: {_screenName: Menu}}]");

    // The second load replaces the first, whose end must leave the second's wish standing.
    for (int i = 0; i < 2; ++i)
        DefaultSceneLoader::LoadLevel("Park", true, false, false, {}, true, true);
    Pass(1);
    EXPECT_FALSE(Find<Menu>()->_pIsShowing());

    // The wish to suppress the first screen belongs to one load, so a plain reload lets
    // ScreenFlowInit show Menu again.
    DefaultSceneLoader::ReloadLevel();
    Pass(1);
    EXPECT_TRUE(Find<Menu>()->_pIsShowing());
}

TEST_F(BootScreens, AForcedUpdateShowsItsPopupAndClosingThatQuits)
{
    // The configuration asks for API version 2 while the client has 1, which forces the update
    // popup.
    ContentPack::Provide("data/newer.json", R"({"APIVersion": 2})");
    LoadScene(R"(
- name: Config
  RemoteConfigFacade: {_clientApiVersion: 1, _useStaticConfig: true, _staticConfigJson: data/newer,
    _forceUpdatePopupTemplate: screens/test_Notice}
  InitialisationProxy: {_targetScript: .}
)");
    // The configuration job stays unfinished while the popup is up, so start-up can't carry on
    // behind it.
    EXPECT_FALSE(FinishJobs(1));
    ASSERT_TRUE(Find<Notice>()->_pIsShowing());
    EXPECT_FALSE(Application::IsQuitRequested());

    Find<Notice>()->EndFlow();
    EXPECT_TRUE(StepUntil(Application::IsQuitRequested));
}
