/*
 * Drives the area panel as a player would, by tapping areas and pressing named buttons, and checks
 * the offers, the prices taken and the levels reached. The fixture prepares the research data,
 * builds a park with two areas and adds the research manager. Some tests also call OnPressed on a
 * button directly, which reaches the handler even when the button is not on offer.
 */
#include "app/Types.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "tests/game/hud/ScreenedPark.h"

using namespace Velmor;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

// In _upgradeData each row is one level, with the money price first, the gem price second and the
// gain last. Each item has as many Level objects as rows. The order of the children decides the
// button: Lights is AREA_ITEM_BUTTON_0 and Crab is AREA_ITEM_BUTTON_1.
constexpr const char* AREAS = R"(
    - name: Plot
      Area: {_data: {ID: PLOT, _startConstructionCost: 40, _constructionTime: 60}}
      children: [{use: templates/park/construction_sign}]
    - name: Ride
      Area: {_data: {ID: SIMULATOR}}
      children:
        - name: Lights
          AreaItemVisual: {_data: {ID: LIGHTS, _upgradeData: [[30, 0, 0, 1], [80, 4, 0, 3]]}}
          children: [{name: Upgrades, children: [{name: Level$n, repeat: 2}]}]
        - name: Crab
          AreaItemVisual: {_data: {ID: CRAB, _isResearchable: true, _upgradeData: [[0, 0, 0, 1], [5, 0, 0, 1]]}}
          children: [{name: Upgrades, children: [{name: Level$n, repeat: 2}]}]
)";

// Hands its argument back unchanged. It is called within the base's constructor argument, so the
// types and the override are in place before the park is built.
const char* WithResearchData(const char* areas)
{
    RegisterAllTypes();
    Resources::Override("GameData._researchData={_researchLevelUpPoints: [1, 3]}");
    return areas;
}

class AreaPanel : public testing::Test, public ScreenedPark {
public:
    AreaPanel() : ScreenedPark(WithResearchData(AREAS)) { Add<ResearchManager>(); }

    // Initialised after the ScreenedPark base, so the park is already built when the instance is
    // read.
    const Handle<ScreenOverlayArea> panel = ScreenOverlayArea::_pInstance();
};

} // namespace

TEST_F(AreaPanel, AnAreaIsPaidForOnceHoweverOftenItsButtonIsPressed)
{
    TapArea("PLOT");
    EXPECT_FALSE(IsOffered("MAP_HUD_BTN"));
    Press("AREA_BUILD_BTN");
    // The second press goes past the closed panel straight to the handler. One payment leaves 100
    // - 40 = 60; a second would leave 20.
    panel->_pAreaPurchaseMoneyBtn()->OnPressed();

    EXPECT_EQ(CurrencyController::GetMoney(), 60);
    EXPECT_EQ(ParkManager::GetArea("PLOT")->_pConstructionManager()->_pState(), ConstructionManager::EState::BUILDING);
    EXPECT_FALSE(panel->_pIsShowing());
    EXPECT_TRUE(IsOffered("MAP_HUD_BTN"));
}

TEST_F(AreaPanel, AnItemSellsOnlyForAPriceThatItHasAndThePlayerCanPay)
{
    const Handle<AreaItemBase> lights = ParkManager::GetAreaItemById("LIGHTS");
    TapArea("SIMULATOR");
    Press("AREA_ITEM_BUTTON_0");
    EXPECT_FALSE(IsOffered("AREA_ITEM_PURCHASE_GEMS_BTN")) << "a gem price of 0 would give it away";
    Press("AREA_ITEM_PURCHASE_BTN");
    // 100 - 30 = 70, which is less than the 80 for the next level. That is why the money upgrade
    // is not offered below, and why pressing it directly must change nothing.
    EXPECT_EQ(CurrencyController::GetMoney(), 70);
    EXPECT_THAT(Texts(), IsSupersetOf({"Level 1", "1 +3", "80"}));

    EXPECT_FALSE(IsOffered("AREA_ITEM_UPGRADE_BTN"));
    panel->_pItemUpgradeMoneyBtn()->OnPressed();
    EXPECT_EQ(lights->_pLevel(), 1);

    const double gems = CurrencyController::_pGems();
    CurrencyController::AddGems(4);
    // Lets the panel notice the new gems before its button is pressed.
    Step();
    Press("AREA_ITEM_UPGRADE_GEMS_BTN");
    EXPECT_EQ(lights->_pLevel(), 2);
    // The 4 added gems are gone again and the money is untouched, so just one currency was
    // charged. Two rows of data make level 2 the last.
    EXPECT_EQ(CurrencyController::_pGems(), gems);
    EXPECT_EQ(CurrencyController::GetMoney(), 70);
    EXPECT_THAT(Texts(), Contains("MAX"));
    EXPECT_FALSE(IsOffered("AREA_ITEM_UPGRADE_BTN") || IsOffered("AREA_ITEM_UPGRADE_GEMS_BTN"));
}

TEST_F(AreaPanel, AFreeButtonTakesNothingButStillObeysALock)
{
    // With no money left, the purchase of 30 can only succeed because the button is free.
    CurrencyController::DeductMoney(100);
    TapArea("SIMULATOR");
    Press("AREA_ITEM_BUTTON_0");
    panel->_pItemPurchaseMoneyBtn()->_pIsFree(true);
    EXPECT_THAT(Texts(), Contains("Free"));

    // A lock outranks the free state. It is lifted again before the press that has to work.
    ProjectButton::DisableAllButtons();
    Step();
    EXPECT_FALSE(IsOffered("AREA_ITEM_PURCHASE_BTN"));
    ProjectButton::EnableAllButtons();

    Press("AREA_ITEM_PURCHASE_BTN");
    EXPECT_EQ(ParkManager::GetAreaItemById("LIGHTS")->_pLevel(), 1);
    EXPECT_EQ(CurrencyController::GetMoney(), 0);
}

TEST_F(AreaPanel, ACreatureGrowsOnlyAsFarAsItsResearch)
{
    TapArea("SIMULATOR");
    Press("AREA_ITEM_BUTTON_1");
    EXPECT_TRUE(IsOffered("AREA_ITEM_RESEARCH_BTN"));
    EXPECT_FALSE(IsOffered("AREA_ITEM_UPGRADE_BTN") || IsOffered("AREA_ITEM_PURCHASE_BTN"));

    // The crab is never bought here: its research alone brings up the upgrade, whose price of 5
    // the balance covers. Selecting the item again makes the panel show the new state.
    ResearchManager::_pInstance()->LevelUpResearch("CRAB");
    ResearchManager::_pInstance()->LevelUpResearch("CRAB");
    Press("AREA_ITEM_BUTTON_1");
    EXPECT_FALSE(IsOffered("AREA_ITEM_RESEARCH_BTN"));
    EXPECT_TRUE(IsOffered("AREA_ITEM_UPGRADE_BTN"));
}

TEST_F(AreaPanel, TheRidesSecondTabStartsThePromotionOnce)
{
    int promotions = 0;
    ScreenOverlayArea::handleCampaignPromotionFlow = [&] { ++promotions; };
    TapArea("SIMULATOR");
    Press("AREA_CAMPAIGN_TAB");
    Press("AREA_CAMPAIGN_TAB");
    // The second press lands on the tab that is already open, so it must not start the flow again.
    EXPECT_EQ(promotions, 1);
    EXPECT_FALSE(IsOffered("AREA_ITEM_BUTTON_0"));
    Press("AREA_UPGRADES_TAB");
    EXPECT_TRUE(IsOffered("AREA_ITEM_BUTTON_0"));
}

TEST_F(AreaPanel, OpensAgainAfterItWasShownWithoutAnArea)
{
    // Shown without an area, the panel has nothing to present and closes by itself within two
    // steps. The tap afterwards proves that this leaves it usable.
    ScreenHelper::ShowScreen(panel, true);
    Step(2);
    EXPECT_FALSE(panel->_pIsShowing());
    TapArea("PLOT");
    EXPECT_TRUE(IsOffered("AREA_BUILD_BTN"));
}
