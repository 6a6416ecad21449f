/*
 * Checks that the gull's game, the offline earnings and the daily rewards each pay the right
 * amount once, however the player closes, skips or leaves them. Most amounts go through Paid,
 * which leaves out the park's regular hourly income. Buttons are pressed as a player would, and
 * handlers are called directly where a press must happen at a set moment or without a tappable
 * button. Coming back after a day shows the offline earnings first and the daily rewards after
 * them, so the helpers close them in that order.
 */
#include "engine/lifecycle/time/InternetTime.h"
#include "engine/lifecycle/time/TimedEventController.h"
#include "game/park/gull/GullyManager.h"
#include "game/progression/daily/DailyRewardData.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/hud/ScreenLayerGully.h"
#include "game/ui/screens/rewards/ScreenOverlayDailyRewards.h"
#include "game/ui/screens/rewards/ScreenOverlayGullyReward.h"
#include "game/ui/screens/rewards/ScreenOverlayOfflineEarnings.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/game/progression/OpenPark.h"
#include "tests/support/Restarts.h"

namespace {

using Gull = ScreenOverlayGullyReward;
using Offline = ScreenOverlayOfflineEarnings;

constexpr double DAY = 24 * 3600;

/// Stops the needle once it has swung this far from the left end of the gauge, at 0, to the right one, at 1.
void StopNeedleAt(OpenPark& park, double share)
{
    ScreenHelper::ShowScreen(Gull::_pInstance(), true);
    // The gauge is 160 units wide and the speed is in units per second. At a speed of 80, a share
    // of 0.5 waits 0.05 + 0.5 * 160 / 80 = 1.05 seconds; the 0.05 carries the needle just past the
    // mark.
    park.Wait(0.05 + share * 160 / GameData::_pGlobalData()->_pGullyRewardGaugeSpeed());
    Gull::_pInstance()->BtnOnWatchAdPressed();
}

TEST(Gull, PaysOnceWhateverIsPressed)
{
    // A stop at 0.5 falls in the fourth of seven equal segments, as 0.5 * 7 = 3.5. Its 9 is unlike
    // every other multiplier, so a stop elsewhere would show in the sum.
    OpenPark park(OpenPark::With({"GlobalData._gullyRewardMultiplers=[1, 2, 3, 9, 4, 5, 6]"}));
    const double prize = 9 * ParkManager::GetHourlyEarnings();

    // Two slides off the button and two steps back could each count as collecting, but together
    // they must pay one prize.
    EXPECT_EQ(prize, park.Paid([&] {
        StopNeedleAt(park, 0.5);
        ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("GULLY_COLLECT_BTN"); }));
        park.SlideOff("GULLY_COLLECT_BTN");
        park.SlideOff("GULLY_COLLECT_BTN");
        park.Back();
        park.Back();
    }));
    // Going back without collecting still pays the prize that was won, once.
    EXPECT_EQ(prize, park.Paid([&] {
        StopNeedleAt(park, 0.5);
        park.Back();
        park.Wait(3);
    }));
    EXPECT_FALSE(park.IsShowing<Gull>());

    // From here on the player breaks off each video, which pays nothing and closes the screen.
    AdMediation::Script().playerSkips = true;
    EXPECT_EQ(0, park.Paid([&] {
        StopNeedleAt(park, 0.5);
        EXPECT_TRUE(park.WaitUntil([] { return !OpenPark::IsShowing<Gull>(); }));
    }));
}

TEST(Gull, OnlyAStopInTheMiddleWinsTheGoldenGems)
{
    // Only the first segment pays nothing, which is what leads to the second chance. The frequency
    // of 1 makes the next gull a golden one.
    OpenPark park(OpenPark::With({"GlobalData._goldenGullyRewardMultiplers=[0, 5, 5, 5, 5, 5, 5]",
                                  "GlobalData._gullySecondChanceMultiplier=5", "GlobalData._goldenGullyFrequence=1"}));
    GullyManager::_pInstance()->SpawnGully();
    ASSERT_TRUE(park.WaitUntil([] { return GullyManager::_pInstance()->_pIsGoldenGully(); }));
    const double gems = park.Gems();

    // 0.2 * 7 = 1.4 falls in the second segment, so this stop wins money and no gems.
    StopNeedleAt(park, 0.2);
    park.TapWhenReady("GULLY_COLLECT_BTN");
    EXPECT_EQ(5 * ParkManager::GetHourlyEarnings(), park.Paid([&] {
        // A stop at the left end wins the 0, and the second chance turns it into five hours of
        // earnings.
        StopNeedleAt(park, 0);
        park.TapWhenReady("GULLY_SECOND_CHANCE_BTN");
        park.TapWhenReady("GULLY_COLLECT_BTN");
    }));
    // Covers both stops so far: neither the side segment nor the second chance may touch the gems.
    EXPECT_EQ(park.Gems(), gems);

    StopNeedleAt(park, 0.5);
    park.TapWhenReady("GULLY_COLLECT_BTN");
    EXPECT_EQ(park.Gems(), gems + GameData::_pGlobalData()->_pGoldenGullyGemsJackpot());
}

TEST(Gull, ATapThatCannotOpenItsGameStillBringsTheNextGull)
{
    OpenPark park;
    GullyManager& manager = *GullyManager::_pInstance();
    // Ends the wait for the gull by hand, as OpenPark sets an interval far longer than a test.
    TimedEventController::ForceEventFinished(&manager);
    ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("GULLY_BTN"); }));
    // While the gull is out its timer stands still. That makes the active timer at the end a sign
    // that the tap started the wait for the next one.
    ASSERT_FALSE(TimedEventController::IsEventActive(&manager));

    // The flight pauses, and the gull hides, while a lesson runs; its button stays where it was.
    ScreenLayerGully::_pInstance()->PauseGully(true);
    // Pressed through the handler, since the hidden gull's button might not be reached by a tap.
    ScreenLayerGully::_pInstance()->OnGullyPressed();
    EXPECT_FALSE(park.IsShowing<Gull>());
    EXPECT_TRUE(TimedEventController::IsEventActive(&manager));
}

/// What an hour away pays when the overlay is treated so, in plain amounts.
double OfflineShare(OpenPark& park, const std::function<void()>& treat)
{
    park.Away(3600);
    park.Wait(0.5);
    EXPECT_TRUE(park.IsShowing<Offline>());
    // Read before the overlay is treated, as collecting may change what is waiting.
    const double plain = ParkManager::_pOfflineEarnings();
    const double paid = park.Paid([&] {
        treat();
        EXPECT_TRUE(park.WaitUntil([] { return !OpenPark::IsShowing<Offline>(); }));
    });
    // A share of the plain amount: 1 when it is paid as it stands, 3 when a video triples it, 0
    // when nothing comes.
    return paid / plain;
}

TEST(OfflineEarnings, OneShowingPaysOneAmount)
{
    OpenPark park(OpenPark::With({"GlobalData._offlineEarningsAdMultiplier=3"}),
                  [] { SaveDataFacade::SetBool("DRID_C", true); });
    // The share is a quotient of sums of money, so it is compared with a tiny tolerance.
    const auto expect = [&](double share, const std::function<void()>& treat) {
        EXPECT_NEAR(OfflineShare(park, treat), share, 1e-9);
    };

    expect(1, [&] {
        park.SlideOff("OFFLINE_CLOSE_BTN");
        park.SlideOff("OFFLINE_CLOSE_BTN");
        park.Back();
        park.Tap("OFFLINE_CLOSE_BTN");
    });
    // Sliding off the close button first must not pay the plain amount as well, which would make
    // the share 4.
    expect(3, [&] {
        park.SlideOff("OFFLINE_CLOSE_BTN");
        park.Tap("OFFLINE_VIDEO_BTN");
        ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("OFFLINE_COLLECT_BTN"); }));
        park.SlideOff("OFFLINE_COLLECT_BTN");
        park.Tap("OFFLINE_COLLECT_BTN");
    });
    AdMediation::Script().playerSkips = true;
    // A video that the player breaks off forfeits the earnings, unlike one that is refused, which
    // pays the plain amount in the next case.
    expect(0, [&] { park.Tap("OFFLINE_VIDEO_BTN"); });
    expect(1, [&] {
        // Comes last because nothing brings the ads back within this game.
        park.BreakAds();
        Offline::_pInstance()->BtnOnWatchAdPressed();
    });
}

TEST(OfflineEarnings, WhatIsNotCollectedStaysInTheTillUntilItIsFull)
{
    OpenPark park({}, [] { SaveDataFacade::SetBool("DRID_C", true); });
    const double cap = ParkManager::GetOfflineEarningsCapSeconds();
    double halfHour = 0;
    ASSERT_TRUE(ParkManager::TryCalculateOfflineEarnings(TimeSpan::FromSeconds(1800), halfHour));
    double full = 0;
    ASSERT_TRUE(ParkManager::TryCalculateOfflineEarnings(TimeSpan::FromSeconds(cap), full));

    // Each row: the time away, then what waits in the overlay and how long it says the park ran alone.
    for (const auto& [away, earnings, seconds] : {std::tuple(1800., halfHour, 1800.),
                                                  {1800., 2 * halfHour, 3600.},
                                                  {5., 2 * halfHour, 3600.},
                                                  {cap, full, cap}}) {
        // The overlay is left open from row to row, so the times add up: 1800 + 1800 = 3600. Five
        // seconds more change nothing, and the last row would pass the cap but stops at it.
        park.Away(away);
        park.Wait(0.5);
        ASSERT_TRUE(park.IsShowing<Offline>());
        EXPECT_NEAR(ParkManager::_pOfflineEarnings(), earnings, 1);
        EXPECT_EQ(ParkManager::_pSecondsOffline(), seconds);
    }
    // All that was gathered over the four absences is paid with a single press.
    EXPECT_NEAR(park.Paid([&] { park.Tap("OFFLINE_CLOSE_BTN"); }), full, 1);
}

TEST(OfflineEarnings, AreNotPaidAgainAfterAKillThatFollowsTheirSave)
{
    Restarts restarts;
    const auto paidFile = restarts.Folder() / "paid.txt";
    restarts.RunUntilKilled([&] {
        OpenPark park(OpenPark::In(restarts.Folder()), [] { SaveDataFacade::SetBool("DRID_C", true); });
        park.Away(3600);
        park.Wait(0.5);
        ASSERT_TRUE(park.IsShowing<Offline>());
        // The amount has to outlive the kill, so it is written to a file, as text that reads back
        // to the same number.
        Files::Write(paidFile, Platform::Text::RoundTrip(park.Paid([&] { park.Tap("OFFLINE_CLOSE_BTN"); })));
        park.Wait(5);
        SaveDataFacade::Save();
        // Ends the run without an orderly quit, so the next start has just what the save above
        // wrote.
        Restarts::Kill();
    });
    restarts.Run([&] {
        // The first run already moved its clock on by 3600 seconds, so this start comes about a
        // minute after the payment.
        OpenPark park(OpenPark::In(restarts.Folder(), 3600 + 60));
        park.Wait(0.5);
        const double paid = *Platform::Text::ParseDouble(Files::Read(paidFile));
        ASSERT_GT(paid, 0);
        // A minute earns about a sixtieth of the hour already paid, well under a tenth. Paying
        // that hour again would go far beyond it.
        EXPECT_LT(ParkManager::_pOfflineEarnings(), paid / 10);
    });
}

TEST(OfflineEarnings, ALessonThatClosesTheOverlayLeavesThePlainAmount)
{
    OpenPark park({},
                  [] { SaveDataFacade::SetString("CFM", R"({"_completedModules":[0,2,3,4,5,6,7,8,9,10,11,13]})"); });
    // Starting the lesson is the only treatment the overlay gets; it must close by that alone and
    // still pay the full plain amount.
    EXPECT_NEAR(OfflineShare(park, [] { FtueController::ForceStartModule(EModuleType::NEW_PARK_PURCHASED); }), 1, 1e-9);
}

void ComeBackTomorrow(OpenPark& park)
{
    park.Away(DAY);
    // The offline earnings stand in front after a day away, and the daily rewards open once they
    // are closed.
    park.TapWhenReady("OFFLINE_CLOSE_BTN");
    ASSERT_TRUE(park.WaitUntil(OpenPark::IsShowing<ScreenOverlayDailyRewards>));
}

TEST(DailyRewards, AWeekIsClaimedDayByDayAndBeginsAgain)
{
    OpenPark park;
    DailyRewardManager& daily = *DailyRewardManager::_pInstance();
    const int days = static_cast<int>(GameData::_pDailyRewardData()->_rewards.size());

    // An unclaimed reward waits.
    ComeBackTomorrow(park);
    // One round more than there are rewards, so that the last one sees the index wrap: with seven
    // rewards, day 7 gives 7 % 7 = 0.
    for (int day = 0; day <= days; ++day) {
        ASSERT_EQ(daily._pCurrentRewardIndex(), day % days);
        const DailyReward& reward = *daily._pCurrentReward();
        const double gems = park.Gems();
        Handle<AreaItemData> undiscovered;
        // Asked before the claim, since afterwards this creature would no longer count as
        // undiscovered. The check on its unlocking below needs its ID.
        park.Research().TryGetNewDiscoveredFishReward(undiscovered);

        const double money = park.Paid([&] { park.TapWhenReady("DAILY_CLAIM_BTN"); });
        // A second claim of the same day, which must add no gems to those counted next.
        daily.ClaimCurrentReward({});
        EXPECT_EQ(park.Gems(), gems + reward._gems);
        // Compares two yes-or-no answers: money comes in exactly when the reward holds hours of
        // income.
        EXPECT_EQ(money > 0, reward._numHoursIncome > 0);
        // Research points and new creatures are handed over in the research overlay, while the
        // other rewards leave the calendar open to be closed.
        if (reward._researchPoints > 0 || reward._newFishDiscovery)
            EXPECT_GT(park.TakeRewards(), 0);
        else
            park.TapWhenReady("DAILY_CLOSE_BTN");
        if (reward._newFishDiscovery)
            EXPECT_TRUE(ParkManager::GetAreaItemById(undiscovered->ID)->_pIsUnlocked());
        ComeBackTomorrow(park);
    }
    EXPECT_THAT(park.log.Errors(), testing::IsEmpty());
}

TEST(DailyRewards, HoursOfIncomeAreCappedAsTimeAwayIs)
{
    OpenPark park(OpenPark::With({"GlobalData._offlineEarningsCapHrs=1"}), [] { SaveDataFacade::SetInt("DRID_I", 4); });
    DailyRewardManager& daily = *DailyRewardManager::_pInstance();
    // Makes sure that the reward lies above the cap of one hour, without which the test would
    // prove nothing. Two hours are promised and one is paid.
    ASSERT_EQ(daily._pCurrentReward()->_numHoursIncome, 2);
    double hour = 0;
    ASSERT_TRUE(ParkManager::TryCalculateOfflineEarnings(TimeSpan::FromHours(1), hour));

    EXPECT_NEAR(park.Paid([&] {
        daily.ClaimCurrentReward({});
        // Gives the money time to arrive before Paid looks at the wallet again.
        park.Wait(3);
    }),
                hour, 1);
}

TEST(DailyRewards, AParkSwitchAfterTheClaimBringsNoSecondReward)
{
    OpenPark park({}, [] {
        // An index below zero, so the claim must also work from a save that points outside the
        // list.
        SaveDataFacade::SetInt("DRID_I", -7);
        SaveDataFacade::SetDateTime("DRID_D", DateTime(2030, 1, 1));
    });
    park.Open<ScreenOverlayDailyRewards>();
    park.Tap("DAILY_CLAIM_BTN");
    park.Tap("DAILY_CLOSE_BTN");

    park.Reload([] {});
    // The reload reads the state anew, and the reward must still count as claimed there.
    EXPECT_TRUE(DailyRewardManager::_pInstance()->IsCurrentRewardClaimed());
}

TEST(DailyRewards, AClaimJustBeforeMidnightIsFollowedByTheNextRewardOnTheNextDay)
{
    OpenPark park;
    const DateTime now = InternetTime::_pFallbackNow();
    // The clock is moved by a difference, not set to a time. At 15:00 the sum is 24:00 - 0:01 -
    // 15:00, so it moves on by 8 hours and 59 minutes to 23:59.
    Clock::MoveWallClock(now.Date().AddDays(1) - TimeSpan::FromMinutes(1) - now);
    park.Open<ScreenOverlayDailyRewards>();
    park.Tap("DAILY_CLAIM_BTN");
    park.Tap("DAILY_CLOSE_BTN");
    const int claimed = DailyRewardManager::_pInstance()->_pCurrentRewardIndex();

    // Put away just after midnight, and taken up again in the morning.
    Clock::MoveWallClock(TimeSpan::FromMinutes(2));
    // The day changed while the game was running, and the return from the break is where the next
    // reward must be taken up.
    park.Away(8 * 3600);
    EXPECT_EQ(DailyRewardManager::_pInstance()->_pCurrentRewardIndex(), claimed + 1);
    EXPECT_FALSE(DailyRewardManager::_pInstance()->IsCurrentRewardClaimed());
}

TEST(DailyRewards, TheFallbackIsChosenWhenTheCalendarOpens)
{
    OpenPark park({}, [] { SaveDataFacade::SetInt("DRID_I", 6); });
    // Settles on the new creature while there are still some to discover, so that the choice is
    // out of date by the time the calendar opens.
    DailyRewardManager::_pInstance()->RefreshCurrentReward();
    ASSERT_TRUE(DailyRewardManager::_pInstance()->_pCurrentReward()->_newFishDiscovery);
    // Researches each creature that is offered until none is left. The loop ends because a
    // researched one is not offered again.
    for (Handle<AreaItemData> creature; park.Research().TryGetNewDiscoveredFishReward(creature);)
        park.Research().LevelUpResearch(creature->ID);

    const double gems = park.Gems();
    park.Open<ScreenOverlayDailyRewards>();
    park.Tap("DAILY_CLAIM_BTN");
    // With no creature left to discover, the claim pays gems in its place.
    EXPECT_GT(park.Gems(), gems);
}

} // namespace
