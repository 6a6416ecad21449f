/*
 * Plays through the life of areas in small parks built from scene text: items that are upgraded
 * and saved, a till that earns, a sign that builds an area and the effect for a purchase. Stored
 * values are put into the setup before the park starts or carried from one Restarts run to the
 * next. Many tests check that repeated presses, damaged saves and reloads charge, pay or build no
 * more than they should.
 */
#include "engine/core/io/Helpers.h"
#include "engine/savedata/SaveDataFacade.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemMoneyGenerator.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "platform/device/AdMediation.h"
#include "platform/device/Journal.h"
#include "tests/game/areas/Grounds.h"
#include "tests/support/Restarts.h"

using namespace Velmor;
using ESign = ConstructionManager::EState;

namespace {

// In an _upgradeData row the first figure is the price before the modifier, the third sets the
// pace, as 60 / 4 = 15 for level 1, and the last is the rating that the level adds.
constexpr const char* TANK = R"(
    - name: Tank
      Area: {_data: {ID: TANK, _upgradeModifier: 1.5}}
      children:
        - name: Crab
          AreaItemVisual:
            _layerUpgrades: true
            _data: {ID: CRAB, _isResearchable: true, _upgradeData: [[0, 0, 4, 2], [3, 0, 12, 3], [5, 0, 12, 5]]}
          children: [{name: Upgrades, children: [{name: Level$n, repeat: 3}]}]
)";

constexpr const char* PLOT = R"(
    - name: Plot
      Area: {_data: {ID: ROCKPOOL, _startConstructionCost: 50, _constructionTime: 60, _adTimeBoost: 40, _finishGemCost: 3}}
      children: [{use: templates/park/construction_sign}]
)";

// A level is stored beside a hash of its number. Two different arguments give a save whose level
// and hash disagree.
SmallParkSetup WithCrabLevel(int level, int hashedLevel)
{
    SmallParkSetup setup = Grounds(TANK);
    setup.numbers["CRAB_AIL_"] = level;
    setup.texts["CRAB_AIL_h"] = Helpers::CryptoHash(std::to_string(hashedLevel));
    return setup;
}

Handle<ConstructionManager> Sign()
{
    return ParkManager::GetArea("ROCKPOOL")->_pConstructionManager();
}

} // namespace

TEST(AreaItems, UpgradesChangePriceLookRatingAndPaceAndSurviveARestart)
{
    Restarts restarts;
    restarts.Run([&] {
        SmallPark park(restarts.Folder(), Grounds(TANK));
        const Handle<AreaItemBase> crab = ParkManager::GetAreaItemById("CRAB");
        EXPECT_EQ(ParkManager::_pParkRating(), 2);
        EXPECT_EQ(crab->GetUpgradeCostMoney(), 4); // 4.5 goes to the even neighbour
        EXPECT_EQ(crab->_pProcessTime(), 15);

        crab->TogglePreview(true);
        EXPECT_TRUE(Scenes::Find("Crab_preview"));
        crab->Upgrade();
        // Ratings add up over the levels, 2 + 3 = 5. The next price is 5 x 1.5 = 7.5, whose even
        // neighbour is 8, and the pace is 60 / 12 = 5.
        EXPECT_EQ(ParkManager::_pParkRating(), 5);
        EXPECT_EQ(crab->GetUpgradeCostMoney(), 8);
        EXPECT_EQ(crab->_pProcessTime(), 5);
        EXPECT_TRUE(Scenes::Find("Level1") && Scenes::Find("Level2") && !Scenes::Find("Level3"));

        // Two more from level 2 would make 4, but the table has three rows, so the level stops at
        // 3.
        crab->Upgrade();
        crab->Upgrade();
        EXPECT_EQ(crab->_pLevel(), 3);
    });
    restarts.Run([&] {
        SmallPark park(restarts.Folder(), Grounds(TANK));
        EXPECT_EQ(SaveDataFacade::GetInt("TANK__AL_"), 1);
        // All three levels are back: 2 + 3 + 5 = 10.
        EXPECT_EQ(ParkManager::_pParkRating(), 10);
    });
}

TEST(AreaItems, AStoredLevelNeedsItsHashAndStaysWithinTheTable)
{
    // A 3 with the hash of 2 is dropped for level 1. With matching hashes, 9 is cut to the table's
    // 3 and -4 is raised to 1.
    for (const auto& [stored, hashed, expected] : {std::array{3, 2, 1}, {9, 9, 3}, {-4, -4, 1}}) {
        Restarts().Run([&] {
            SmallPark park(WithCrabLevel(stored, hashed));
            EXPECT_EQ(ParkManager::GetAreaItemById("CRAB")->_pLevel(), expected) << stored;
        });
    }
}

TEST(AreaItems, ResearchNeverLowersABoughtLevel)
{
    SmallPark park(WithCrabLevel(3, 3));
    park.Add<ResearchManager>()->LevelUpResearch("CRAB");
    ASSERT_TRUE(ResearchManager::_pInstance()->IsResearched("CRAB"));

    const Handle<AreaItemBase> crab = ParkManager::GetAreaItemById("CRAB");
    // Initialising again, now that the item is researched, must not take the bought 3 down.
    crab->Initialise();
    EXPECT_EQ(crab->_pLevel(), 3);
}

TEST(AreaItems, OneWithoutARecordShowsItsLooksAndCostsBringsAndSaysNothing)
{
    SmallPark park(Grounds(R"(
    - name: Tank
      Area: {_data: {ID: TANK, _upgradeModifier: 1.5}}
      children:
        - name: Rocks
          AreaItemVisual:
          children: [{name: Upgrades, children: [{name: Rock$n, repeat: 2}]}]
)"));
    const Handle<AreaItemBase> rocks = Scenes::Find("Rocks")->GetComponent<AreaItemBase>();
    ASSERT_FALSE(rocks->_pRuntimeData());
    // With no table to go by, the level is 2, as many as there are looks, while the highest level
    // is 0.
    EXPECT_EQ(rocks->_pLevel(), 2);
    EXPECT_EQ(rocks->_pMaxLevel(), 0);
    EXPECT_FALSE(rocks->HasUpgrades());
    EXPECT_EQ(rocks->GetUpgradeCostMoney(), 0);
    EXPECT_EQ(rocks->GetUpgradeCostGems(), 0);
    EXPECT_EQ(rocks->GetRatingBoost() + rocks->GetCurrentRatingBoost() + rocks->GetNextRatingBoost(), 0);
    EXPECT_EQ(rocks->GetVisitorsPerMin(), 0);
    EXPECT_EQ(rocks->_pProcessTime(), 0);
    EXPECT_FALSE(rocks->_pIcon());
    // Joined together, the three are empty only if each one is.
    EXPECT_EQ(rocks->_pNameText() + rocks->_pPurchaseText() + rocks->_pUpgradeText(), "");

    rocks->Upgrade();
    EXPECT_EQ(rocks->_pLevel(), 2);
    EXPECT_EQ(ParkManager::_pParkRating(), 0);
}

TEST(Concessions, PayOnceForEachInterval)
{
    SmallPark park(Grounds(R"(
    - name: Stand
      Area: {_data: {ID: STAND}}
      children:
        - name: Till
          AreaItemMoneyGenerator: {_data: {ID: TILL, _upgradeData: [[0]], _generatorInterval: 10, _generatorNumTickets: 2.5}}
          children: [{name: Upgrades, children: [{name: Level}]}, {name: Popup, MoneyGeneratorPopup: }]
)"));
    const Handle<AreaItemMoneyGenerator> till = park.Find<AreaItemMoneyGenerator>();
    // Measures the difference, so the money that the park starts with does not matter.
    const auto collect = [&] {
        const double before = CurrencyController::GetMoney();
        till->OnPressed();
        return CurrencyController::GetMoney() - before;
    };

    EXPECT_EQ(collect(), 0);
    // One interval has now passed. It is counted once in the save and paid once, so the second
    // collection brings nothing.
    park.Pass(10);
    SaveDataFacade::Save();
    EXPECT_EQ(SaveDataFacade::GetInt("TILLs"), 1);
    EXPECT_EQ(collect(), 25);
    EXPECT_EQ(collect(), 0);
}

TEST(Construction, RepeatedPressesChargeAndBuildOnce)
{
    SmallPark park(Grounds(PLOT));
    const Handle<Area> plot = ParkManager::GetArea("ROCKPOOL");
    const Handle<ConstructionManager> sign = Sign();
    CurrencyController::AddGems(10);
    const double gems = CurrencyController::_pGems();

    plot->Build();
    sign->OnBuildBtn();
    // Takes the ad's boost off the timer without a video: 60 - 40 = 20, with some room for the
    // time that goes by.
    sign->OnNoAdsBtn();
    park.Step();
    EXPECT_FALSE(plot->_pIsUnlocked());
    EXPECT_NEAR(TimedEventController::GetRemaingEventTime(sign.Get()).TotalSeconds(), 20, 1.5);

    // The second press of each pair must do nothing: 3 gems are charged once and the area gains
    // one level.
    sign->OnFinishBtn();
    sign->OnFinishBtn();
    EXPECT_EQ(CurrencyController::_pGems(), gems - 3);
    sign->OnBuildBtn();
    sign->OnBuildBtn();
    park.Step();
    EXPECT_EQ(plot->_pLevel(), 1);
    EXPECT_FALSE(sign);
    EXPECT_EQ(SaveDataFacade::GetInt("ROCKPOOL_CM_S"), 4);
}

TEST(Construction, AWatchedVideoSpeedsItUpAndASkippedOneDoesNot)
{
    SmallPark park(Grounds(PLOT));
    park.LoadScene("- {use: templates/boot/ads}");
    park.Step(8);
    ParkManager::GetArea("ROCKPOOL")->Build();
    const Handle<ConstructionManager> sign = Sign();
    const auto remaining = [&] { return TimedEventController::GetRemaingEventTime(sign.Get()).TotalSeconds(); };

    // The timer goes on while the video plays, whatever the video gives.
    AdMediation::Script() = {.playerSkips = true};
    double before = remaining();
    sign->OnAdBtn();
    park.Pass(2);
    // What the timer lost on its own during a skipped video. It is the baseline for the watched
    // one below, so both must pass the same 2 seconds.
    const double videoSeconds = before - remaining();
    EXPECT_LT(videoSeconds, 10);

    AdMediation::Script() = {};
    before = remaining();
    sign->OnAdBtn();
    sign->OnAdBtn();
    park.Pass(2);
    EXPECT_NEAR(before - remaining(), videoSeconds + 40, 0.5);
    // One skipped and one watched: the second press in a row opened no video of its own.
    EXPECT_EQ(Journal::Entries("ads", "ShowVideo").size(), 2u);
}

TEST(Construction, FinishesWhileThePlayerIsInAnotherPark)
{
    SmallPark park(Grounds(PLOT));
    ContentPack::Provide("scenes/Second.yaml", "- {name: Hub, ParkManager: , InitialisationProxy: {_targetScript: .}}");
    ParkManager::GetArea("ROCKPOOL")->Build();

    ParkManager::SwitchPark(EPark::RAINFOREST);
    park.AwaitPark();
    // Longer than the construction time of 60, and spent wholly in the other park.
    park.Pass(61);
    ParkManager::SwitchPark(EPark::OCEAN_BAY);
    park.AwaitPark();
    // Looked up afresh, because the park has been loaded again since the build began.
    EXPECT_EQ(Sign()->_pState(), ESign::READY);
}

TEST(Construction, APaidAreaIsReadyWhenItsTimerOrLevelIsLost)
{
    // The save holds the sign's state and nothing else: BUILDING comes without a timer and
    // COMPLETE without an area level. Either way the player has paid, so the sign must offer the
    // area as READY.
    for (const ESign stored : {ESign::BUILDING, ESign::COMPLETE}) {
        Restarts().Run([&] {
            SmallParkSetup setup = Grounds(PLOT);
            setup.numbers["ROCKPOOL_CM_S"] = static_cast<int>(stored);
            SmallPark park(setup);
            EXPECT_EQ(Sign()->_pState(), ESign::READY);
        });
    }
}

TEST(Construction, ASignThatNeverLoadedLeavesTheSaveAlone)
{
    SmallPark park(Grounds(""));
    SaveDataFacade::SetInt("LATE_CM_S", 1);
    park.LoadScene("- {name: Late, Area: {_id: LATE}, children: [{name: Sign, ConstructionManager: }]}");
    // Removing the sign must not write a state of its own over the stored 1.
    DestroyNow(Scenes::Find("Late"));
    EXPECT_EQ(SaveDataFacade::GetInt("LATE_CM_S"), 1);
}

TEST(AreaUnlockEffect, PlaysForAPurchaseButNotWhileTheParkLoads)
{
    QuietPark park(R"(
    - {name: Owned, Area: {_data: {ID: OWNED}}, AreaUnlockEffect: }
    - {name: Plot, Area: {_data: {ID: PLOT, _startConstructionCost: 50}}, AreaUnlockEffect: }
)");
    const auto isAloft = [](const char* name) { return Scenes::Find(name)->Position().y > 0.5f; };
    ParkManager::GetArea("OWNED")->Unlock();
    // Proving that nothing happens takes a longer wait, 6, than the 1 within which a purchase has
    // to lift its area.
    EXPECT_FALSE(park.StepUntil([&] { return isAloft("Owned"); }, 6));
    ParkManager::GetArea("PLOT")->Purchase();
    EXPECT_TRUE(park.StepUntil([&] { return isAloft("Plot"); }, 1));
    park.Pass(1);
    EXPECT_NEAR(Scenes::Find("Plot")->Position().y, 0, 0.001f);
}
