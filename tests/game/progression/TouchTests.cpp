/*
 * Plays stretches of the game by tapping what is on the screen, then checks the money paid and the
 * state left behind. Payments are measured by passing the tap to Paid, so other income stays out
 * of the sum as far as possible. Since the park runs at its own pace, steps wait for a button or
 * state up to a limit instead of assuming it is there. Slow or chance beginnings are shortened by
 * direct calls, such as spawning the gull or building a stand.
 */
#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/areas/items/AreaItemMoneyGenerator.h"
#include "game/park/data/GlobalData.h"
#include "game/park/gull/GullyManager.h"
#include "game/park/hub/GameController.h"
#include "game/progression/research/ResearchData.h"
#include "game/services/boosters/AdIncomeBooster.h"
#include "game/services/boosters/AdResearchBooster.h"
#include "game/ui/day/ScreenOverlayReports.h"
#include "game/ui/screens/rewards/ScreenOverlayGullyReward.h"
#include "game/ui/world/MoneyGeneratorPopup.h"
#include "services/ads/AdFacade.h"
#include "tests/game/progression/OpenPark.h"
#include "tools/playtest/Targets.h"
#include "tools/playtest/bot/Hands.h"

namespace {

TEST(ByTouch, TheGullIsCaughtInFlightAndPays)
{
    OpenPark park;
    GullyManager::_pInstance()->SpawnGully();
    // Gives the gull time to fly into view, so that it is tapped in flight.
    park.Wait(4);
    park.TapWhenReady("GULLY_BTN");
    // Takes the choice without a video, so the hourly earnings expected below are the plain
    // reward.
    park.TapWhenReady("Stop/NoVideo");
    ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("GULLY_COLLECT_BTN"); }));

    EXPECT_GE(park.Paid([&] { park.Tap("GULLY_COLLECT_BTN"); }), ParkManager::GetHourlyEarnings());
    park.Wait(1);
    EXPECT_FALSE(park.IsShowing<ScreenOverlayGullyReward>() || park.CanTap("GULLY_BTN"));
}

TEST(ByTouch, AVisitorWhoLeavesAnAreaOffersATip)
{
    OpenPark park;
    ASSERT_TRUE(Playtest::Hands(park).OpenPanelOf(ParkManager::GetArea("ROCKPOOL")));
    park.TapWhenReady("AREA_CLOSE_BTN");
    ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("TIP_BTN"); }, 180));
    // Read right after CanTap has found the button, since value() throws when there is no point to
    // return. With the place known beforehand, the measured payment covers the tap alone.
    const Vec2 bubble = Playtest::Targets::PointOf("TIP_BTN").value();

    EXPECT_NEAR(park.Paid([&] { park.TapAt(bubble); }),
                ParkManager::GetTicketPrice() * GameData::_pGlobalData()->_pTipAmount(), 1e-6);
}

TEST(ByTouch, AFullStandIsEmptiedOnce)
{
    OpenPark park;
    OpenPark::Build("ICE_CREAM");
    const auto till = ParkManager::GetAreaItemById("ICE_CREAM_TILL").As<AreaItemMoneyGenerator>();
    // The till has to fill before its coin can be pressed, hence the long limit.
    ASSERT_TRUE(park.WaitUntil([&] { return till->_pState() == AreaItemMoneyGenerator::EState::READY_TO_CLAIM; }, 90));
    // Looked up through the till's own area, so that the coin of another stand cannot be pressed
    // by mistake.
    const Handle<ProjectButton> coin =
        till->_pArea()->GetComponentInChildren<MoneyGeneratorPopup>()->GetComponentInChildren<ProjectButton>();

    EXPECT_GT(park.Paid([&] { Playtest::Hands(park).PressInPark(coin); }), ParkManager::GetTicketPrice());
    // Collecting starts a new interval, and the panel must not offer the same money a second time.
    EXPECT_EQ(till->_pState(), AreaItemMoneyGenerator::EState::INTERVAL);
    EXPECT_FALSE(park.CanTap("STAND_COLLECT_BTN"));
}

TEST(ByTouch, EachBoosterStartsWithItsVideo)
{
    OpenPark park;
    park.TapWhenReady("HUD_BOOSTERS_BTN");
    park.TapWhenReady("BOOSTER_INCOME_BTN");
    EXPECT_TRUE(park.WaitUntil(AdIncomeBooster::_pHasAdBooster));
    // Checked before the second booster is pressed, to show that one video does not start both.
    EXPECT_FALSE(AdResearchBooster::_pHasAdBooster());
    park.Wait(2);
    park.TapWhenReady("BOOSTER_RESEARCH_BTN");
    EXPECT_TRUE(park.WaitUntil(AdResearchBooster::_pHasAdBooster));
    park.TapWhenReady("BOOSTER_CLOSE_BTN");
    EXPECT_THAT(park.log.Errors(), testing::IsEmpty());
}

TEST(ByTouch, WithAdsRemovedEachVideosRewardComesAtOnce)
{
    // Two rewards doubled make the 4 expected at the end: 2 * 2.
    OpenPark park(OpenPark::With({"ResearchData._numRewards=2", "ResearchData._rewardAdMultiplier=2"}),
                  [] { SaveDataFacade::SetBool("DRID_C", true); });
    AdFacade::_pInstance()->RemoveAds();
    // Should a video be played after all, the scripted player skips it and the reward would be
    // missing, so the test would notice.
    AdMediation::Script().playerSkips = true;
    const ResearchData& data = *GameData::_pResearchData();

    park.Away(3600);
    park.TapWhenReady("NoVideo");
    EXPECT_NEAR(park.Paid([&] { park.TapWhenReady("OFFLINE_COLLECT_BTN"); }),
                ParkManager::_pOfflineEarningsMultiplied(), 1e-6);

    park.TapWhenReady("HUD_RESEARCH_BTN");
    park.TapWhenReady("NoVideo");
    park.TapWhenReady("CUTSCENE_SKIP_BTN");
    // One press is worth exactly one video's cut in research time.
    EXPECT_EQ(park.Research()._pResearchTime(), data._subTimeAd);

    park.TapWhenReady("HUD_RESEARCH_BTN");
    park.Wait(0.5);
    // How many cuts finish the research depends on the data, so it presses while the button is
    // offered, five times at most. The assertion after the loop tells whether that was enough.
    for (int taps = 0; taps < 5 && park.CanTap("NoVideo"); ++taps) {
        park.Tap("NoVideo");
        park.Wait(0.5);
    }
    ASSERT_EQ(park.Research()._pState(), ResearchManager::EState::SUB_READY_TO_RETURN);

    park.TapWhenReady("HUD_RESEARCH_BTN");
    park.TapWhenReady("NoVideo");
    EXPECT_EQ(park.TakeRewards(), 4);
    EXPECT_THAT(park.log.Errors(), testing::IsEmpty());
}

TEST(ByTouch, AParkIsBoughtVisitedAndLeftAgainOnTheMap)
{
    OpenPark park({}, [] { SaveDataFacade::SetBool("DRID_C", true); });
    ParkData::ParkInfo& rainforest = GameData::_pParkData()->_parkInfo[1];
    // Rating and money are both exactly what the park asks, the least that should let it be
    // bought.
    rainforest._requiredParkRating = ParkManager::_pParkRating();
    CurrencyController::AddMoney(rainforest._cost);
    // The goal strip names each park's first pool.
    const auto arrivesIn = [&](EPark place, std::string_view pool) {
        // All three must hold together: the current park may change before the new scene can be
        // used, and the strip shows whose goals are loaded.
        return park.WaitUntil(
            [&] { return GameController::_pCurrentPark() == place && park.CanTap("MAP_HUD_BTN") && park.Shows(pool); });
    };

    park.TapWhenReady("MAP_HUD_BTN");
    park.TapWhenReady("MAP_BUY_BTN");
    park.TapWhenReady("MAP_VISIT_BTN");
    ASSERT_TRUE(arrivesIn(EPark::RAINFOREST, "Frog")) << park.State().Dump();
    EXPECT_FALSE(park.Shows("Rock Pool"));

    // The way back needs no purchase, as the first park is already owned. The old park's pool must
    // be gone from the strip each time.
    park.Tap("MAP_HUD_BTN");
    park.TapWhenReady("MAP_VISIT_BTN");
    ASSERT_TRUE(arrivesIn(EPark::OCEAN_BAY, "Rock Pool")) << park.State().Dump();
    EXPECT_FALSE(park.Shows("Frog"));
    EXPECT_FALSE(ParkManager::IsTimePaused());
    EXPECT_THAT(park.log.Errors(), testing::IsEmpty());
}

TEST(ByTouch, TheEveningsReportIsReadAndTheNextDayBegins)
{
    OpenPark park;
    // The day runs its full course here, so the limit is generous.
    ASSERT_TRUE(park.WaitUntil(OpenPark::IsShowing<ScreenOverlayReports>, 600));
    park.Wait(1);
    EXPECT_TRUE(park.Shows(std::to_string(ParkManager::_pParkRating())));

    park.TapWhenReady("REPORTS_CONTINUE_BTN");
    // The park must be open and its buttons within reach again, since a report still closing could
    // cover them.
    EXPECT_TRUE(
        park.WaitUntil([&] { return ParkManager::_pState() == EParkState::OPEN && park.CanTap("MAP_HUD_BTN"); }));
    // A new game starts with no days completed, so one evening makes it 1; a report counted twice
    // would give 2.
    EXPECT_EQ(ParkManager::_pNumDaysCompleted(), 1);
}

} // namespace
