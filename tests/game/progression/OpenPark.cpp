/*
 * Starts a game whose park is open with the rock pool built, and offers the steps that tests
 * share. The constructor does the waiting, so a test can act at once. The other methods drive that
 * running game, and several hold expectations of their own, so a test can fail inside them.
 */
#include "tests/game/progression/OpenPark.h"

#include "game/GlobalDefines.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"
#include "services/ads/AdFacade.h"
#include "tools/playtest/Shortcuts.h"
#include "tools/playtest/Targets.h"

namespace {

GameSetup WithoutGull(GameSetup setup)
{
    // Added after the caller's overrides, so those given through With stay in the list.
    setup.options.overrides.push_back("GlobalData._gullyInterval=1000000");
    return setup;
}

} // namespace

OpenPark::OpenPark(GameSetup setup, const std::function<void()>& prepare) : Game(WithoutGull(std::move(setup)))
{
    Playtest::Shortcuts::MarkLessonsDone();
    if (prepare)
        prepare();
    // EXPECT rather than ASSERT, as a constructor cannot use the return that a fatal assertion
    // makes.
    EXPECT_TRUE(WaitUntil([] { return ParkManager::_pIsInitialised() && ParkManager::_pState() == EParkState::OPEN; }));
    Build("ROCKPOOL");
    Wait(3);
}

GameSetup OpenPark::In(const std::filesystem::path& folder, double laterSeconds)
{
    GameSetup setup{.laterSeconds = laterSeconds};
    setup.options.dataFolder = folder;
    return setup;
}

GameSetup OpenPark::With(std::vector<std::string> overrides)
{
    GameSetup setup;
    setup.options.overrides = std::move(overrides);
    return setup;
}

void OpenPark::Build(std::string_view areaId)
{
    Playtest::Shortcuts::Build(areaId);
}

void OpenPark::Reload(const std::function<void()>& eachFrame)
{
    ParkManager::_OnSwitchPark.Raise();
    // The empty scene comes first, so that the park is left before it loads again. `eachFrame`
    // runs ahead of each of the 60 steps per scene, 120 times in all.
    for (const char* scene : {"Empty", "OceanBay"}) {
        Scenes::Load(scene);
        for (int frame = 0; frame < 60; ++frame) {
            eachFrame();
            Step();
        }
    }
    EXPECT_TRUE(DailyRewardManager::_pIsInitialised());
}

void OpenPark::BreakAds()
{
    Destroy(Handle<Component>(AdFacade::_pInstance()));
    Step();
}

void OpenPark::SlideOff(std::string_view button)
{
    Drag(Playtest::Targets::PointOf(button).value(), {2, 2}, 0.1);
}

int OpenPark::TakeRewards()
{
    EXPECT_TRUE(WaitUntil(IsShowing<ScreenOverlayResearchRewards>));
    int presses = 0;
    // The wait ends when the button can be tapped or the overlay has gone, and the second
    // condition tells these apart. If neither comes, the loop ends too and the check below it
    // fails.
    while (WaitUntil([this] { return CanTap("RESEARCH_NEXT_BTN") || !IsShowing<ScreenOverlayResearchRewards>(); }) &&
           IsShowing<ScreenOverlayResearchRewards>()) {
        Tap("RESEARCH_NEXT_BTN");
        ++presses;
    }
    EXPECT_FALSE(IsShowing<ScreenOverlayResearchRewards>());
    return presses;
}

double OpenPark::Paid(const std::function<void()>& action)
{
    const double before = CurrencyController::GetMoney();
    const int hour = ParkManager::GetHour();
    action();
    // Takes off an hour's earnings for each park hour that passed. With 100 before, 190 after, two
    // hours gone and 20 an hour, the action paid 190 - 100 - 40 = 50.
    return CurrencyController::GetMoney() - before - (ParkManager::GetHour() - hour) * ParkManager::GetHourlyEarnings();
}
