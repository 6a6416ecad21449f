/*
 * Checks the park as a whole: its daily timetable, earnings, saving, moves between parks, zones
 * and object pools. Several tests need a program start of their own, so they run their body
 * through Restarts, and two starts that share a folder also share their saved data. Earnings while
 * away are worked out from the time that has passed and the hourly earnings of the park, and the
 * expected sums below rest on the same rate.
 */
#include "engine/lifecycle/pools/PrefabPool.h"
#include "engine/savedata/SaveDataFacade.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/hub/Zone.h"
#include "game/park/pools/ObjectPool.h"
#include "game/progression/wallet/CurrencyController.h"
#include "tests/game/areas/Grounds.h"
#include "tests/support/Restarts.h"

using namespace Velmor;

namespace {

// A missing record fails the test but still yields a default one, so the caller has no null
// pointer to deal with. The result is a copy, so a later save does not change it.
GameController::ParkSaveData RecordOf(EPark park)
{
    const GameController::ParkSaveData* record = nullptr;
    EXPECT_TRUE(GameController::TryGetParkSaveData(park, record));
    return record ? *record : GameController::ParkSaveData();
}

} // namespace

TEST(ParkDay, EarnsEveryHourRunsItsShowAndOpensAgain)
{
    SmallPark park;
    std::vector<std::string> events;
    const auto note = [&](const char* what) {
        // Captures the label by value, because the parameter is gone by the time an event arrives.
        // The list is captured by reference and must outlive the subscriptions.
        return [&events, what] {
            events.push_back(fmt::format("{} {}:{:02}", what, ParkManager::GetHour(), ParkManager::GetMinutes()));
        };
    };
    const Subscription subscriptions[] = {ParkManager::_OnScheduleEventStart.Subscribe(note("show")),
                                          ParkManager::_OnScheduleEventEnd.Subscribe(note("end")),
                                          ParkManager::_OnParkClosingTime.Subscribe(note("closing")),
                                          ParkManager::_OnParkClose.Subscribe(note("closed")),
                                          ParkManager::_OnParkOpen.Subscribe(note("open"))};

    ASSERT_TRUE(park.StepUntil([] { return ParkManager::_pNumDaysCompleted() == 1; }, 100));
    EXPECT_THAT(events, testing::ElementsAre("show 13:50", "end 14:10", "closing 17:30", "closed 18:00", "open 9:00"));
    // The park starts with 100 and earns 100 for each of the nine hours from 9:00 to 18:00.
    EXPECT_EQ(CurrencyController::GetMoney(), 100 + 9 * 100);
}

TEST(ParkEconomy, FollowsTheRatingAndPaysAThirdForTimeAwayUpToTheCap)
{
    SmallPark park;
    for (const auto& [rating, hourly] : {std::pair(4, 100), {5, 240}, {12, 280}}) {
        ParkManager::_pParkRating(rating);
        EXPECT_EQ(ParkManager::GetHourlyEarnings(), hourly);
    }

    ParkManager::_pParkRating(0);
    const double cap = ParkManager::GetOfflineEarningsCapSeconds();
    // The rate is 100 / 18 a second, so 1800 seconds give 10,000. One second would give about 5.6
    // but pays nothing, a negative time also gives 0, and 1e7 seconds are paid only up to the cap.
    for (const auto& [seconds, expected] : {std::pair(-500., 0.), {1., 0.}, {1800., 10'000.}, {1e7, cap * 100 / 18}}) {
        // Starts at -1 to prove that the output is written even when the call returns false.
        double earnings = -1;
        EXPECT_EQ(ParkManager::TryCalculateOfflineEarnings(TimeSpan::FromSeconds(seconds), earnings), expected > 0);
        EXPECT_EQ(earnings, std::round(expected));
    }
}

TEST(ParkHub, KeepsTheTimeAwayUntilItHasOpened)
{
    Restarts restarts;
    restarts.Run([&] { SmallPark park(restarts.Folder()); });
    restarts.Run([&] {
        // The clock is set before the park is built, so the hub finds the time already passed when
        // it starts.
        Clock::UseVirtual(DateTime(2030, 1, 7, 9, 30, 0));
        // Suspending and resuming during preparation must not use up the time away before the hub
        // can pay for it. The expected 10,000 is again half an hour's worth.
        SmallPark park(restarts.Folder(), {.prepare = [] {
                           Application::Suspend();
                           Application::Resume();
                       }});
        EXPECT_NEAR(ParkManager::_pOfflineEarnings(), 10'000, 30);
    });
}

TEST(ParkSwitch, ASaveWhileLoadingLeavesTheNextParksRecordAlone)
{
    SmallPark park;
    GameController::UnlockPark(EPark::RAINFOREST);
    // Gives the next park a rating of 77, unlike the 5 of the current one, so that a record
    // written under the wrong park can be told apart.
    GameController::SaveParkData(EPark::RAINFOREST, EParkState::OPEN, 11, 0, 0, 77, 0, 0, 0, 12);
    ParkManager::_pParkRating(5);
    ASSERT_TRUE(park.RunUntil(9, 59));
    park.Pass(0.08);

    ParkManager::SwitchPark(EPark::RAINFOREST);
    const int minute = ParkManager::GetMinutes();
    park.Step(2);
    // Saves when the switch has begun but the next park has not yet loaded. The rating of 5 must
    // go to the park being left.
    SaveDataFacade::Save();
    EXPECT_EQ(RecordOf(EPark::OCEAN_BAY)._parkRating, 5);
    EXPECT_EQ(RecordOf(EPark::RAINFOREST)._parkRating, 77);

    park.AwaitPark();
    EXPECT_EQ(minute, 59);
    EXPECT_EQ(CurrencyController::GetMoney(), 200);
    EXPECT_EQ(ParkManager::_pNumDaysCompleted(), 12);
    EXPECT_EQ(ParkManager::GetMinutes(), 59);
    EXPECT_TRUE(GameController::IsParkUnlocked(EPark::RAINFOREST));
    EXPECT_FALSE(GameController::IsParkUnlocked(EPark::ARCTIC_ICE));
}

TEST(ParkSwitch, TimeAwayOnTheJourneyEarnsWhatTheNextParkWould)
{
    // While the old hub is still there, between the two, and while the new one starts.
    const std::function<bool()> moments[] = {[] { return true; }, [] { return !ParkManager::_pIsInitialised(); },
                                             [] { return ParkManager::GetHourlyEarnings() == 1; }};
    for (const auto& moment : moments) {
        // The difference of the two addresses is the index of the case. It works because the loop
        // variable is a reference into the array.
        SCOPED_TRACE(&moment - moments);
        Restarts().Run([&] {
            SmallPark park;
            ParkManager::SwitchPark(EPark::RAINFOREST);
            ASSERT_TRUE(park.StepUntil(moment));
            park.Away(1800);
            // Nothing is paid out during the journey; the time away is kept until the next park is
            // ready.
            EXPECT_EQ(ParkManager::_pOfflineEarnings(), 0);
            park.AwaitPark();
            // The next park earns 1 an hour where the first earns 100, so half an hour there
            // brings 100 instead of 10,000.
            EXPECT_NEAR(ParkManager::_pOfflineEarnings(), 100, 1);

            // Going back must not pay for the same absence a second time.
            ParkManager::SwitchPark(EPark::OCEAN_BAY);
            park.AwaitPark();
            EXPECT_EQ(ParkManager::_pOfflineEarnings(), 0);
        });
    }
}

TEST(ParkHub, OpensWhateverWasSaved)
{
    const auto stored = [](int state) {
        // The doubled braces become single ones in the result, and only the empty pair takes the
        // state.
        return fmt::format(R"({{"_parkSaveData":[{{"_park":0,"_parkState":{},"_hour":15}}]}})", state);
    };
    // Just the first case keeps its saved hour of 15. Another state, an unknown state, text that
    // is not JSON and unusable park numbers all lead to an open park at 9:00.
    const std::pair<SmallParkSetup, int> cases[] = {
        {{.texts = {{"GcSd", stored(2)}}}, 15}, {{.texts = {{"GcSd", stored(0)}}}, 9},
        {{.texts = {{"GcSd", stored(42)}}}, 9}, {{.texts = {{"GcSd", "{not json"}}}, 9},
        {{.numbers = {{"GcCp", 2}}}, 9},        {{.numbers = {{"GcCp", -7}}}, 9},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Restarts().Run([&] {
            SmallPark park(test.first);
            EXPECT_EQ(GameController::_pCurrentPark(), EPark::OCEAN_BAY);
            EXPECT_EQ(ParkManager::_pState(), EParkState::OPEN);
            EXPECT_EQ(ParkManager::GetHour(), test.second);
            EXPECT_FALSE(ParkManager::IsTimePaused());
        });
    }
}

TEST(ParkHub, ReadsTheOlderSingleParkKeys)
{
    SmallPark park(SmallParkSetup{.numbers = {{"IPC", 3}, {"PR", 12}}});
    EXPECT_EQ(ParkManager::_pState(), EParkState::CLOSING_TIME);
    // Packs the time into one number: 17 * 100 + 35 is 1735.
    EXPECT_EQ(ParkManager::GetHour() * 100 + ParkManager::GetMinutes(), 1735);
    EXPECT_EQ(ParkManager::_pParkRating(), 12);
}

TEST(Interstitial, HoldsTheClockForItsDelay)
{
    SmallPark park;
    GameController::TriggerInterstial(1);
    park.Pass(0.9);
    EXPECT_TRUE(ParkManager::IsTimePaused());
    park.Pass(0.2);
    EXPECT_FALSE(ParkManager::IsTimePaused());
}

TEST(Zones, UnlockInTheOrderOfTheirIdsAndATapOnALockedOneEndsAtOnce)
{
    // The zones are listed in the reverse order of their ids, so the order of the scene cannot
    // produce the expected result: A is open at first, B can be unlocked, and C becomes active
    // only after B.
    SmallPark park(SmallParkSetup{.scenery = R"(
- {name: Third, Zone: {_data: {ID: C}}}
- {name: Second, Zone: {_data: {ID: B}, _locked: Fence}, children: [{name: Fence}]}
- {name: First, Zone: {_data: {ID: A}}}
)"});
    const Handle<Zone> second = ParkManager::GetZoneByIndex(1);
    ASSERT_EQ(second->Name(), "Second");
    EXPECT_EQ(ParkManager::_pNumUnlockedZones(), 1);
    EXPECT_TRUE(Scenes::Find("Fence"));
    EXPECT_FALSE(ParkManager::GetZoneById("C")->_pIsActive());

    InteractionManager::ForceInteractablePress(second);
    EXPECT_FALSE(InteractionManager::_pCurrentInteractable());

    ParkManager::UnlockZone(second);
    EXPECT_TRUE(ParkManager::IsZoneUnlocked("B"));
    EXPECT_FALSE(Scenes::Find("Fence"));
    EXPECT_TRUE(ParkManager::GetZoneById("C")->_pIsActive());

    // A is unlocked already. Unlocking it again must not take the progress back to A and close B.
    ParkManager::UnlockZone(ParkManager::GetZoneById("A"));
    EXPECT_TRUE(ParkManager::IsZoneUnlocked("B"));
}

TEST(Zones, TheAreasOfALockedOneAreKnownButNotVisited)
{
    QuietPark park(R"(
    - {name: First, Area: {_data: {ID: FIRST}, _enterPoints: .}}
    - {name: Third, Area: {_data: {ID: THIRD}, _enterPoints: .}}
- name: Annex
  Zone: {_data: {ID: ZONE_2}}
  children: [{name: Second, Area: {_data: {ID: SECOND}, _enterPoints: .}}]
)");
    const Handle<Zone> annex = ParkManager::GetZoneById("ZONE_2");
    const Handle<Area> second = ParkManager::GetArea("SECOND");
    ASSERT_TRUE(second);
    EXPECT_TRUE(annex->ContainsArea("SECOND"));
    EXPECT_FALSE(annex->IsAreaUnlocked("SECOND"));
    // The locked area is known to the park, yet visitors coming from the first are sent on to the
    // third.
    EXPECT_EQ(ParkManager::GetNextArea("FIRST"), ParkManager::GetArea("THIRD"));

    ParkManager::UnlockZone(annex);
    EXPECT_EQ(ParkManager::GetNextArea("FIRST"), second);
}

TEST(Zones, UnlockingOneKeepsWhatWasBoughtInTheOthersSinceTheLastSave)
{
    QuietPark park(R"(
    - name: First
      Area: {_data: {ID: FIRST}, _enterPoints: .}
      children:
        - name: Crab
          AreaItemVisual: {_data: {ID: CRAB, _upgradeData: [[0, 0, 4, 2], [3, 0, 12, 3], [5, 0, 12, 5]]}}
          children: [{name: Upgrades, children: [{name: Level$n, repeat: 3}]}]
- {name: Annex, Zone: {_data: {ID: ZONE_2}}}
)");
    const Handle<AreaItemBase> crab = park.Find<AreaItemBase>();
    SaveDataFacade::Save();
    // Upgrades after the save, so that the saved data is out of date. If unlocking a zone brought
    // that data back, the level and the rating would drop.
    crab->Upgrade();
    ASSERT_EQ(crab->_pLevel(), 2);
    ASSERT_EQ(ParkManager::_pParkRating(), 5);

    ParkManager::UnlockZone(ParkManager::GetZoneById("ZONE_2"));
    EXPECT_EQ(crab->_pLevel(), 2);
    EXPECT_EQ(ParkManager::_pParkRating(), 5);
    EXPECT_TRUE(ParkManager::GetArea("FIRST")->_pIsUnlocked());
}

TEST(Pools, TakeAnObjectBackOnceWhoeverReturnsIt)
{
    SmallPark park(SmallParkSetup{.scenery = R"(
- name: Pools
  ObjectPool: {_spawnPfxPool: SpawnPool}
  children: [{name: SpawnPool, use: templates/park/pool, with: {of: templates/effects/spawn, count: 2}}]
)"});
    const Handle<PrefabPool> pool = park.Find<PrefabPool>();
    EXPECT_FALSE(Velmor::ObjectPool::GetVisitor());

    const Handle<SceneObject> first = Velmor::ObjectPool::GetSpawnPfx();
    // Takes the second of the two objects without keeping a handle, so the test itself cannot
    // return it.
    ASSERT_TRUE(Velmor::ObjectPool::GetSpawnPfx());
    park.log.Clear();
    Velmor::ObjectPool::ReturnToPool(first);
    // A second return of the same object must be ignored. If it counted, none would be active
    // instead of 1.
    Velmor::ObjectPool::ReturnToPool(first);
    EXPECT_EQ(pool->_pActiveCount(), 1);
    // The effect that was not returned by hand goes back by itself in this time. The log was
    // cleared before the returns, so a message from the pool about any of them would be noticed.
    park.Pass(2);
    EXPECT_EQ(pool->_pActiveCount(), 0);
    EXPECT_FALSE(park.log.Has("PrefabPool"));
}
