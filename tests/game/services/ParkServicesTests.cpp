/*
 * Checks the boosters and interstitials inside a small running park, where they act on a research
 * dive and on the park clock. Launch() starts a park at a fixed time on a shared folder, so
 * consecutive launches behave like one player closing and reopening the game. Within a launch the
 * helpers jump the wall clock and then run frames, since a jump alone gives the services no chance
 * to react. The dive's remaining time is read from TimedEventController, which is where the
 * research booster's halving and doubling show up.
 */
#include "engine/lifecycle/time/TimedEventController.h"
#include "game/progression/research/ResearchManager.h"
#include "game/services/ads/ProjectAdFacade.h"
#include "game/services/boosters/AdIncomeBooster.h"
#include "game/services/boosters/AdResearchBooster.h"
#include "platform/device/AdMediation.h"
#include "services/ads/AdFacade.h"
#include "tests/game/hub/SmallPark.h"
#include "tests/support/Restarts.h"

using namespace Velmor;

namespace {

const SmallParkSetup WITH_RESEARCH{.scenery = R"(
- use: templates/park/boosters
- {name: Research, ResearchManager: }
)"};

// Starts the timed event directly, in seconds, so 40 minutes become 2400.
void BeginDive(double minutes)
{
    TimedEventController::StartEvent(ResearchManager::_pInstance().Get(), minutes * 60);
}

double DiveMinutes()
{
    return TimedEventController::GetRemaingEventTime(ResearchManager::_pInstance().Get()).TotalMinutes();
}

void PassMinutes(World& world, double minutes)
{
    Clock::MoveWallClock(TimeSpan::FromMinutes(minutes));
    // The frames after the jump let the services notice that a boost has ended.
    world.Pass(1.5);
}

/// What a player who sets the device's clock back by that much while the game runs gets without watching a video.
void ExpectNoBoostAfterSettingTheClockBack(World& world, double minutes)
{
    Clock::MoveWallClock(TimeSpan::FromMinutes(-minutes));
    world.Pass(1.5);
    EXPECT_FALSE(AdIncomeBooster::_pHasAdBooster());
    EXPECT_FALSE(AdResearchBooster::_pHasAdBooster());
}

/// A launch of a small park with research, that many minutes after 09:00 on the first day, on the restarts' folder.
void Launch(Restarts& restarts, double minutesLater, const std::function<void(World&)>& play)
{
    restarts.Run([&] {
        // Set before the park exists, so that what it loads is measured against this launch's
        // time. The minutes count from the first day's 09:00, not from the previous launch.
        Clock::UseVirtual(DateTime(2030, 1, 7, 9, 0, 0).AddMinutes(minutesLater));
        SmallPark park(restarts.Folder(), WITH_RESEARCH);
        park.Step(2);
        play(park);
    });
}

} // namespace

TEST(Boosters, NeverRunWithoutAVideoWhenTheClockIsSetBack)
{
    Restarts restarts;
    const auto run = [&](double minutesLater, const std::function<void(World&)>& play) {
        Launch(restarts, minutesLater, [&](World& park) {
            play(park);
            park.Away(0);
        });
    };
    run(0, [](World& park) {
        // No video has been watched yet, so there is no end time for the earlier clock to fall
        // short of.
        ExpectNoBoostAfterSettingTheClockBack(park, 30);
        // So the first video still halves the dive.
        BeginDive(40);
        AdResearchBooster::_pInstance()->AddTime();
        EXPECT_NEAR(DiveMinutes(), 20, 0.2);
    });
    // The boost ran out while the game was closed, and its end was saved.
    run(60, [](World& park) { ExpectNoBoostAfterSettingTheClockBack(park, 50); });
    run(120, [](World& park) {
        AdIncomeBooster::_pInstance()->AddTime();
        AdResearchBooster::_pInstance()->AddTime();
        // The boosts last 15 minutes, so they end while the park runs. Going back 10 then lands 6
        // minutes after they began, inside their old span.
        PassMinutes(park, 16);
        ExpectNoBoostAfterSettingTheClockBack(park, 10);
    });
}

TEST(ResearchBooster, DoublesWhatIsLeftOfAHalvedDiveExactlyOnce)
{
    Restarts restarts;
    const auto run = [&](double minutesLater, const std::function<void(World&)>& play) {
        Launch(restarts, minutesLater, play);
    };
    run(0, [](World& park) {
        BeginDive(100);
        AdResearchBooster::_pInstance()->AddTime();
        EXPECT_NEAR(DiveMinutes(), 50, 0.2);
        // The boost ends after 15 minutes with 35 of the 50 left, and these double to 70.
        PassMinutes(park, 15);
        EXPECT_NEAR(DiveMinutes(), 70, 0.2);
    });
    run(16, [](World&) {
        // One minute on from 70. A second doubling at the restart would show about 138.
        EXPECT_NEAR(DiveMinutes(), 69, 0.2);
        // Halves the 69 minutes to 34.5. By minute 36 another 20 have gone, which leaves 14.5, and
        // the doubling happens at that start and gives 29.
        AdResearchBooster::_pInstance()->AddTime();
    });
    // That boost runs out while the app is closed, with 14.5 minutes of the dive left at the next start.
    run(36, [](World&) { EXPECT_NEAR(DiveMinutes(), 29, 0.4); });
    // Again just one minute less, so the doubling done at the previous start was remembered.
    run(37, [](World&) { EXPECT_NEAR(DiveMinutes(), 28, 0.4); });
}

TEST(ResearchBooster, LeavesADiveAloneThatItNeverHalved)
{
    SmallPark park(WITH_RESEARCH);
    // The video comes before the dive, so there is nothing to halve. When the boost ends, the dive
    // has 40 - 16 = 24 minutes left, and doubling them to 48 would punish the player.
    AdResearchBooster::_pInstance()->AddTime();
    BeginDive(40);
    PassMinutes(park, 16);
    EXPECT_NEAR(DiveMinutes(), 24, 0.2);
}

TEST(Interstitial, NeverLeavesTheParkClockPaused)
{
    SmallPark park;
    int results = 0;
    const auto request = [&] {
        ProjectAdFacade::CheckShowInterstitialAd(EAdPlacementIDs::INTERSTITIAL, [&] { ++results; });
    };
    // Without the ads scene the request is answered at once and the park clock is never stopped.
    request();
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(ParkManager::IsTimePaused());

    // Loading the ads, activating interstitials, setting default parameters and letting an hour go
    // by bring the requests below as far as pausing the park.
    park.LoadScene("- use: templates/boot/ads");
    park.Step(8);
    AdFacade::_pInstance()->ActivateInterstitials();
    AdFacade::_pInstance()->SetInterstitialParams({});
    Clock::MoveWallClock(TimeSpan::FromHours(1));
    using Behaviour = AdMediation::Behaviour;
    // An ad that plays, one without fill, one that fails to show and one that never answers. All
    // four pause the park at the request and must release it within the time limit.
    for (const Behaviour& behaviour : {Behaviour{}, {.hasFill = false}, {.failsToShow = true}, {.isSilent = true}}) {
        results = 0;
        AdMediation::Script() = behaviour;
        request();
        EXPECT_TRUE(ParkManager::IsTimePaused());
        EXPECT_TRUE(park.StepUntil([&] { return results > 0; }, 11));
        EXPECT_FALSE(ParkManager::IsTimePaused());
        // Runs on for a few frames to catch a callback that arrives twice, for example a late
        // answer after a timeout.
        park.Step(5);
        EXPECT_EQ(results, 1);
    }
}
