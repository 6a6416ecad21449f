/*
 * Drives a running park through taps, waits and direct calls to check investments, rotating
 * research offers, the shop page and buying parks on the map. An OpenPark has to exist before a
 * manager or screen is reached, since the tests use those singletons and static state without
 * checking that they are there. Setting overrides and stored values go into its constructor,
 * because the game reads them as it starts; park records are changed afterwards on the live data.
 * Tests of elapsed time either restart the game on the same folder or shift its clock.
 */
#include "engine/lifecycle/pools/PrefabPool.h"
#include "engine/lifecycle/time/InternetTime.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/hub/GameController.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/progression/offers/RotatingFishXpData.h"
#include "game/progression/offers/RotatingFishXpManager.h"
#include "game/tutorial/ScreenOverlayFtue.h"
#include "game/tutorial/ScreenOverlayFtueHand.h"
#include "game/ui/screens/map/MapParkSlot.h"
#include "game/ui/screens/map/ScreenOverlayMap.h"
#include "game/ui/screens/shop/ScreenOverlayShop.h"
#include "game/ui/screens/shop/ShopRotatingFishXp.h"
#include "platform/ui/ScrollView.h"
#include "tests/game/progression/OpenPark.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Parks.h"
#include "tests/support/Restarts.h"

namespace {

InvestmentManager& Investor()
{
    return *InvestmentManager::_pInstance();
}

// Waits for the talk to appear, then closes it page by page. A failed ASSERT here returns only
// from this helper, so the calling test goes on and its own checks run as well.
void HearOut(OpenPark& park)
{
    ASSERT_TRUE(park.WaitUntil(OpenPark::IsShowing<ScreenOverlayFtue>));
    // At most 40 rounds of 0.4, or 16 in all, so a talk that will not close cannot hang the test.
    // The button is tapped only when it can be, as it may be out of reach between pages.
    for (int taps = 0; taps < 40 && park.IsShowing<ScreenOverlayFtue>(); ++taps) {
        if (park.CanTap("FTUE_CLOSE_BTN"))
            park.Tap("FTUE_CLOSE_BTN");
        park.Wait(0.4);
    }
}

/// Stores the first park's offers, given as a JSON list of ids, before the game starts.
std::function<void()> StoringOffers(std::string ids)
{
    // The ids are moved into the closure because it runs after this function has returned. They
    // are pasted in unescaped, so the list must bring its own brackets and quotes: ["A"] gives
    // "_ids":["A"].
    return [ids = std::move(ids)] {
        SaveDataFacade::SetString("RfXm_RsXd", R"({"_parkSlotData":[{"_park":0,"_ids":)" + ids + "}]}");
    };
}

TEST(Investments, AnInvestmentIsAnnouncedAndCollectedOnce)
{
    OpenPark park;
    // 1e12 is far more than a 32-bit integer holds, so the payment expected below is the limit,
    // 2,147,483,647.
    Investor().SetupNewInvestment(1e12, true, Investor().GetRandomLocNode(EPark::OCEAN_BAY));
    HearOut(park);
    EXPECT_TRUE(park.IsShowing<ScreenOverlayFtueHand>());
    park.TapWhenReady("HUD_SHOP_BTN");
    EXPECT_EQ(INT32_MAX, park.Paid([&] {
        park.TapWhenReady("SHOP_INV_SPR_BTN");
        // Claims again straight after the tap, inside the same measured payment, so paying twice
        // would show in the sum.
        Investor().ClaimInvestment();
    }));
    EXPECT_FALSE(park.CanTap("SHOP_INV_SPR_BTN"));
    EXPECT_FALSE(park.IsShowing<ScreenOverlayFtueHand>());
}

TEST(Investments, OneLastsFourHoursAndNotPastAClockSetBack)
{
    // 3.9 hours is within the four and leaves the investment; 4.1 hours is past them. With the
    // clock an hour back the investment is dropped too, so turning the clock cannot stretch it.
    for (const auto [laterSeconds, amount] : {std::pair{3.9 * 3600, 12}, {4.1 * 3600, 0}, {-3600, 0}}) {
        // Made anew for each case, so that the two runs share a folder while the cases do not.
        Restarts restarts;
        restarts.Run([&] {
            OpenPark park(OpenPark::In(restarts.Folder()));
            // The fraction is dropped: 12.9 is read back as 12 in the first case.
            Investor().SetupNewInvestment(12.9, false, "");
        });
        restarts.Run([&] {
            OpenPark park(OpenPark::In(restarts.Folder(), laterSeconds));
            EXPECT_EQ(Investor()._pCurrentInvestment(), amount);
        });
    }
}

TEST(Investments, OneLastsFourHoursOfInternetTimeWhateverTheDeviceSays)
{
    // Nine hours either way is more than the four an investment lasts. Mixing device time with
    // internet time would therefore end it early or put the remaining time off by nine hours.
    for (const int serverHoursAhead : {-9, 9}) {
        Restarts().Run([&] {
            OpenPark park;
            LoopbackServer server;
            const DateTime serverTime = Clock::UtcNow().AddHours(serverHoursAhead);
            server.On("/", {.headers = {{"Date", serverTime.ToString(DateTime::HttpPattern)}}});
            InternetTime& clock = *park.Find<InternetTime>();
            // The address and the flag are set before the clock is started by hand, so that it
            // takes its time from the loopback server and not from the device.
            clock._serverUrl = server.Url("/");
            clock._useDeviceTime = false;
            clock._initType = EInitializeType::INIT_FACADE;
            clock.OnStartInitialising();
            ASSERT_TRUE(park.WaitUntil(InternetTime::_pHasInternetTime, 600));
            // Proves that the two clocks really differ; without this the checks below could pass
            // on device time alone. The Date header is a fixed text, so the tolerance of 0.2
            // hours, 12 minutes, leaves room for the time spent waiting.
            ASSERT_NEAR((InternetTime::_pFallbackNow() - Clock::Now()).TotalHours(), serverHoursAhead, 0.2);

            Investor().SetupNewInvestment(12, false, "");
            park.Wait(2);
            EXPECT_NEAR(Investor()._pRemaingTime().TotalHours(), 4, 0.01);
            park.Reload([] {});
            EXPECT_NEAR(Investor()._pRemaingTime().TotalHours(), 4, 0.01);
            EXPECT_EQ(Investor()._pCurrentInvestment(), 12);
        });
    }
}

TEST(Investments, TheLessonForAStalledParkEndsEvenWhenItsMoneyExpires)
{
    // The low timer brings the lesson on soon after the start, with no need to let the park stall
    // for long.
    OpenPark park(OpenPark::With({"InvestmentManager._maxRatingTimer=6"}),
                  [] { SaveDataFacade::SetBool("DRID_C", true); });
    HearOut(park);
    EXPECT_FALSE(park.CanTap("HUD_SETTINGS_BTN"));
    park.TapWhenReady("HUD_SHOP_BTN");
    park.Wait(1);
    EXPECT_FALSE(park.CanTap("SHOP_CLOSE_BTN"));
    EXPECT_TRUE(park.CanTap("SHOP_INV_SPR_BTN"));

    // Puts a worthless investment in place of the one the lesson points to. The shop's close
    // button was locked a moment ago, so the lesson has to release it or the player could not
    // leave.
    Investor().SetupNewInvestment(0, false, "");
    HearOut(park);
    park.TapWhenReady("SHOP_CLOSE_BTN");
    // Waits longer than the timer of 6 set above, to catch a lesson that starts over. The pause is
    // checked last because a lesson that ended badly could leave time standing still.
    park.Wait(10);
    EXPECT_FALSE(park.IsShowing<ScreenOverlayFtueHand>() || park.IsShowing<ScreenOverlayFtue>());
    EXPECT_FALSE(ParkManager::IsTimePaused());
}

TEST(Investments, TheLessonForAStalledParkLetsWhatAnAbsenceBringsUpBeCollectedFirst)
{
    OpenPark park(OpenPark::With({"InvestmentManager._maxRatingTimer=6"}),
                  [] { SaveDataFacade::SetBool("DRID_C", true); });
    ASSERT_TRUE(park.WaitUntil(OpenPark::IsShowing<ScreenOverlayFtue>));
    // The absence comes while the lesson is already showing, so its screen and the lesson compete.
    // The offline screen has to be closable before the lesson's way to the shop is followed.
    park.Away(600);
    HearOut(park);
    park.TapWhenReady("OFFLINE_CLOSE_BTN");
    park.TapWhenReady("HUD_SHOP_BTN");
    park.Wait(1);
    EXPECT_TRUE(park.CanTap("SHOP_INV_SPR_BTN"));
}

TEST(Offers, ACreatureIsBoughtOnceForEachPressAndLeavesTheShopWhenItsResearchIsComplete)
{
    // Of the three stored entries just the starfish is a creature to sell; "null" and "GONE" must
    // not get a slot, which is why one slot is counted below.
    OpenPark park({}, StoringOffers(R"(["ROCKPOOL_STARFISH","null","GONE"])"));
    const Handle<AreaItemBase> starfish = ParkManager::GetAreaItemById("ROCKPOOL_STARFISH");
    // The balance after exactly one purchase. Both later comparisons use it, so a second charge at
    // any point would show.
    const double gems = park.Gems() - GameData::_pRotatingFishXpData()->GetPool(0)->_gemCost;
    const Handle<ShopRotatingFishXpSlot> slot = park.Find<ShopRotatingFishXpSlot>();

    park.TapWhenReady("HUD_SHOP_BTN");
    park.TapWhenReady("SHOP_OFFER_BTN_1");
    // Presses the slot directly, before the rewards of the first press are taken, as a quick
    // double tap might.
    slot->OnBtnPressed();
    park.TakeRewards();
    EXPECT_EQ(park.Gems(), gems);
    EXPECT_TRUE(starfish->_pIsUnlocked());
    EXPECT_TRUE(park.WaitUntil([&] { return park.CanTap("SHOP_OFFER_BTN_1"); }, 2));
    EXPECT_EQ(ScreenOverlayShop::_pInstance()->GetComponentsInChildren<ShopRotatingFishXpSlot>().size(), 1u);

    // Finishes the research behind the open shop's back. The slot still on the page is then
    // pressed, and must take itself away without charging.
    while (!park.Research().IsResearchComplete(starfish->_pRuntimeData()))
        park.Research().LevelUpResearch("ROCKPOOL_STARFISH");
    slot->OnBtnPressed();
    park.Step();
    EXPECT_EQ(park.Gems(), gems);
    // Its only offer gone, the research section goes, and with it the tabs that had two sections to jump between.
    EXPECT_FALSE(park.Shows("Today's field notes"));
    EXPECT_FALSE(park.CanTap("SHOP_EARNINGS_TAB"));
    EXPECT_FALSE(slot->Owner().IsActiveInHierarchy());

    park.Tap("SHOP_CLOSE_BTN");
    park.TapWhenReady("HUD_SHOP_BTN", 2);
    park.Wait(0.5);
    EXPECT_FALSE(slot->Owner().IsActiveInHierarchy());
    EXPECT_FALSE(park.CanTap("SHOP_RESEARCH_TAB"));
}

// A save whose research lags behind its levels, as older ones may.
TEST(Offers, AnAnimalAtItsTopLevelIsNeitherShownNorDrawnWhateverItsResearch)
{
    OpenPark park({}, StoringOffers(R"(["ROCKPOOL_STARFISH","null","null"])"));
    const Handle<AreaItemBase> starfish = ParkManager::GetAreaItemById("ROCKPOOL_STARFISH");
    // The first pass buys the locked starfish and later ones upgrade it. Research is not touched,
    // and the assertion after the loop makes sure it is still incomplete, so that the level alone
    // explains the result.
    while (!starfish->_pIsMaxLevel())
        starfish->_pIsUnlocked() ? starfish->Upgrade() : starfish->Purchase();
    ASSERT_FALSE(park.Research().IsResearchComplete(starfish->_pRuntimeData()));

    park.TapWhenReady("HUD_SHOP_BTN");
    park.Wait(0.5);
    EXPECT_FALSE(park.Shows("Today's field notes"));
    // Draws are random, so one could miss the starfish by luck; twenty make that unlikely.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_NE(GameData::_pRotatingFishXpData()->GetPool(0)->GetRandomItem()->ID, "ROCKPOOL_STARFISH");
}

TEST(Offers, AreDrawnForDamagedSaveDataAndOnceAtMidnight)
{
    // 15 hours less 20 seconds puts the clock 20 seconds before midnight, and the wait of 25 below
    // carries it about 5 past.
    OpenPark park({.laterSeconds = 15 * 3600 - 20}, [] { SaveDataFacade::SetString("RfXm_RsXd", "{broken"); });
    EXPECT_THAT(RotatingFishXpManager::GetParkSlotData()->_ids,
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::Ne("null"))));

    int draws = 0;
    // Subscribed after the start, so the draw that replaced the broken data is not counted and the
    // one expected is midnight's.
    const Subscription counting = RotatingFishXpManager::_OnRefresh.Subscribe([&] { ++draws; });
    park.Wait(25);
    EXPECT_EQ(draws, 1);
    // About 5 seconds into the new day some 23.999 hours remain, well within the tolerance of 36
    // seconds.
    EXPECT_NEAR(TimeSpan(RotatingFishXpManager::GetTimeSpanUntilMidnight()).TotalHours(), 24, 0.01);
}

TEST(Shop, ThePageCannotBeScrolledByHandWhileItGlides)
{
    OpenPark park;
    Investor().SetupNewInvestment(10, false, "");
    ScreenOverlayShop& shop = park.Open<ScreenOverlayShop>();
    // The second press comes while the first glide is still under way. The page must end at the
    // earnings, where the vertical position is 0, the bottom, and give scrolling back.
    shop.OnTabPressed(ShopTab::EShopTab::RESEARCH);
    shop.OnTabPressed(ShopTab::EShopTab::EARNINGS);
    EXPECT_FALSE(shop._pScrollRect()->IsEnabled());
    park.Wait(0.5);
    EXPECT_TRUE(shop._pScrollRect()->IsEnabled());
    EXPECT_NEAR(shop._pScrollRect()->NormalizedPosition().y, 0, 0.01);
}

TEST(Shop, ShowsItsTabsOnlyOnAPageTooLongToBeSeenWhole)
{
    OpenPark park;
    const auto openShop = [&] {
        park.TapWhenReady("HUD_SHOP_BTN");
        park.Wait(1);
        return ScreenOverlayShop::_pInstance()->_pScrollRect();
    };
    Handle<ScrollView> page = openShop();
    // The rest of the test rests on this: if the offers alone overflowed the view, the tabs would
    // rightly be there.
    ASSERT_LE(page->Content()->Size().y, page->Viewport()->Size().y) << "the first park's shop is seen whole";
    EXPECT_FALSE(park.CanTap("SHOP_RESEARCH_TAB") || park.CanTap("SHOP_EARNINGS_TAB"));
    park.TapWhenReady("SHOP_CLOSE_BTN");
    park.Wait(1);

    // An investment comes on top of the offers, and the earnings go out of view.
    Investor().SetupNewInvestment(10, false, "");
    page = openShop();
    park.TapWhenReady("SHOP_EARNINGS_TAB");
    park.Wait(0.5);
    EXPECT_NEAR(page->NormalizedPosition().y, 0, 0.01);
    park.TapWhenReady("SHOP_RESEARCH_TAB");
    park.Wait(0.5);
    EXPECT_NEAR(page->NormalizedPosition().y, 1, 0.01);
}

// The default tab presses itself when it comes into view, and wobbles as a press makes it.
TEST(Shop, TheDefaultTabWobblesWhenItComesIntoView)
{
    OpenPark park;
    Investor().SetupNewInvestment(10, false, "");
    // Shown directly and not through a tap and a wait, so that the short wobble is not over before
    // the polling begins.
    ScreenHelper::ShowScreen(ScreenOverlayShop::_pInstance(), true);
    const auto wobbles = [] {
        for (const Handle<ShopTab>& tab : ScreenOverlayShop::_pInstance()->GetComponentsInChildren<ShopTab>())
            if (tab->Owner().LocalScale().y > 1.01f)
                return true;
        return false;
    };
    EXPECT_TRUE(park.WaitUntil(wobbles, 0.25));
}

TEST(Shop, ShowsTheLimitOfTimeAwayWithTheHoursOfTheProducts)
{
    // The 7 hours expected are the cap of 1 with the product amount of 3 counted twice: 1 + 3 + 3.
    OpenPark park(OpenPark::With({"GlobalData._offlineEarningsCapHrs=1", "IAPOfflineEarnings._amount=3"}));
    park.TapWhenReady("HUD_SHOP_BTN");
    park.Wait(1);
    EXPECT_TRUE(park.Shows("Up to 7h") && park.Shows("7h"));
}

TEST(Map, AParkWithoutASceneIsNeitherSoldNorVisited)
{
    OpenPark park(OpenPark::With({"GameController._parkScenes=[[OCEAN_BAY, OceanBay]]"}));
    std::vector<ParkData::ParkInfo>& parks = GameData::_pParkData()->_parkInfo;
    // Money and rating are met for the second park and the third costs nothing, so the absent
    // scene is what must hold back both buttons.
    CurrencyController::AddMoney(parks[1]._cost);
    parks[1]._requiredParkRating = 1;
    parks[2]._cost = 0;

    park.Open<ScreenOverlayMap>();
    EXPECT_FALSE(park.CanTap("MAP_BUY_BTN") || park.CanTap("MAP_VISIT_BTN"));
}

// The map lists its slots in its code, so a park that the content adds is neither sold nor visited until it is there.
TEST(Map, HasASlotForEveryPark)
{
    OpenPark park;
    // The map has not been opened yet, so inactive objects must be included or the pool would not
    // be found.
    const Handle<PrefabPool> slots =
        ScreenOverlayMap::_pInstance()->GetComponentInChildren<PrefabPool>(EInactive::INCLUDE);
    ASSERT_TRUE(slots && slots->_pIsInitialised());
    EXPECT_GE(slots->_pPoolSize(), std::ssize(Parks::All()))
        << "the map's pool of slots, in screens/map.yaml, holds " << slots->_pPoolSize() << " for "
        << Parks::All().size() << " parks";
    const ScreenOverlayMap& map = park.Open<ScreenOverlayMap>();
    for (const EPark each : Parks::All()) {
        ASSERT_TRUE(GameData::_pParkData()->GetParkInfo(each)) << EnumName(each) << " has no record in data/parks.yaml";
        EXPECT_TRUE(Parks::HasAMapSlot(map, each));
    }
}

TEST(Map, AParkNeedsItsRatingAndIsChargedOnce)
{
    OpenPark park;
    std::vector<ParkData::ParkInfo>& parks = GameData::_pParkData()->_parkInfo;
    // Enough for three purchases, so a second charge would go through and be seen instead of
    // failing for want of money.
    CurrencyController::AddMoney(3 * parks[1]._cost);
    parks[2]._locked = true;
    parks[2]._cost = 0;

    ScreenOverlayMap& map = park.Open<ScreenOverlayMap>();
    EXPECT_FALSE(park.CanTap("MAP_BUY_BTN") || park.CanTap("MAP_VISIT_BTN"));
    park.Tap("MAP_CLOSE_BTN");

    // Set to exactly the current rating, to show that reaching it is enough. The map is opened
    // again afterwards so that it shows the new requirement.
    parks[1]._requiredParkRating = ParkManager::_pParkRating();
    park.Open<ScreenOverlayMap>();
    EXPECT_EQ(-parks[1]._cost, park.Paid([&] {
        park.Tap("MAP_BUY_BTN");
        // Presses each slot's purchase again after the tap; the sum must still be a single cost,
        // and the free but locked third park must stay closed.
        for (const Handle<MapParkSlot>& slot : map.GetComponentsInChildren<MapParkSlot>())
            slot->OnPurchaseBtnPressed();
    }));
    EXPECT_TRUE(GameController::IsParkUnlocked(EPark::RAINFOREST));
    EXPECT_TRUE(map.GetParkVisitBtn(EPark::RAINFOREST)->IsActiveAndEnabled());
    EXPECT_FALSE(map.GetParkVisitBtn(EPark::ARCTIC_ICE)->IsActiveAndEnabled());
}

} // namespace
