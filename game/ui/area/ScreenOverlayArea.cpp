/*
 * Shows the area the player has tapped, as a purchase page while it is locked and as its upgrade
 * content once it is unlocked. OnShowScreen takes the area from InteractionManager and stores it
 * in _area, which the page set-up, the tabs and the purchase then read. Presses arrive as events
 * from the price buttons, the tabs and the item buttons, all connected in OnRegisterScreen. Work
 * on single items is passed on to AreaUpgradeContent, while this screen moves the camera and
 * closes itself after a purchase.
 */
#include "game/ui/area/ScreenOverlayArea.h"

#include "engine/ui/screens/ScreenFader.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/ui/area/AreaTab.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "game/ui/toolkit/Tabs.h"
#include "platform/scene/FrameLoop.h"

namespace Velmor {

void ScreenOverlayArea::Describe(Type<ScreenOverlayArea>& type)
{
    type.Base<ScreenBase>();
    type.Field("_tabs", &ScreenOverlayArea::_tabs);
    type.Field("_upgradeTab", &ScreenOverlayArea::_upgradeTab);
    type.Field("_orbiqTab", &ScreenOverlayArea::_orbiqTab);
    type.Field("_orbiqContent", &ScreenOverlayArea::_orbiqContent);
    type.Field("_upgradeContent", &ScreenOverlayArea::_upgradeContent);
    type.Field("_areaNameLockedText", &ScreenOverlayArea::_areaNameLockedText);
    type.Field("_areaNameText", &ScreenOverlayArea::_areaNameText);
    type.Field("_areaIcon", &ScreenOverlayArea::_areaIcon);
    type.Field("_purchaseDesc", &ScreenOverlayArea::_purchaseDesc);
    type.Field("_lockedPanel", &ScreenOverlayArea::_lockedPanel);
    type.Field("_unlockedPanel", &ScreenOverlayArea::_unlockedPanel);
    type.Field("_areaItemButtonPool", &ScreenOverlayArea::_areaItemButtonPool);
    type.Field("_areaRatingText", &ScreenOverlayArea::_areaRatingText);
    type.Field("_constructionTime", &ScreenOverlayArea::_constructionTime);
    type.Field("_upgradePanel", &ScreenOverlayArea::_upgradePanel);
    type.Field("_creaturePanel", &ScreenOverlayArea::_creaturePanel);
    type.Field("_creatureImg", &ScreenOverlayArea::_creatureImg);
    type.Field("_areaPurchaseMoneyBtn", &ScreenOverlayArea::_areaPurchaseMoneyBtn);
    type.Field("_areaPurchaseGemsBtn", &ScreenOverlayArea::_areaPurchaseGemsBtn);
    type.Method("OnBtnClose", &ScreenOverlayArea::OnBtnClose);
    type.Method("OnBtnResearchPressed", &ScreenOverlayArea::OnBtnResearchPressed);
    type.Method("OnUpgradeTabPressed", &ScreenOverlayArea::OnUpgradeTabPressed);
    type.Method("OnOrbiqTabPressed", &ScreenOverlayArea::OnOrbiqTabPressed);
}

void ScreenOverlayArea::OnRegisterScreen()
{
    ScreenBaseT::OnRegisterScreen();
    // The fader sits on the same object as the screen and is looked up here, so it is not among
    // the fields in Describe. It may be absent; OnShowScreen checks for that.
    _screenFader = GetComponent<ScreenFader>();
    for (const Handle<PurchaseOrUpgradeButton>& button : {_areaPurchaseMoneyBtn, _areaPurchaseGemsBtn})
        if (button)
            button->_OnPressed.AddOnce(this, &ScreenOverlayArea::OnAreaPurchasePressed);
    if (_upgradeTab)
        _upgradeTab->_OnPressed.AddOnce(this, &ScreenOverlayArea::OnUpgradeTabPressed);
    if (_orbiqTab)
        _orbiqTab->_OnPressed.AddOnce(this, &ScreenOverlayArea::OnOrbiqTabPressed);
    // This event is static and shared by the item buttons, so the screen needs no link to the
    // single buttons of the row.
    AreaUpgradeButton::_OnAnyPressed.AddOnce(this, &ScreenOverlayArea::OnItemButtonPressed);
}

void ScreenOverlayArea::OnShowScreen()
{
    ScreenBaseT::OnShowScreen();
    if (_screenFader)
        _screenFader->BeginFade(ScreenFader::EFadeState::IN);

    // The cast gives null when the current interactable is not an area. _area is overwritten on
    // each show, so no area from an earlier show lingers.
    _area = InteractionManager::_pCurrentInteractable().As<Area>();
    if (!_area) {
        // A flow cannot end inside its own show.
        FrameLoop::Post({this, [this] {
                             // Checked again because the screen may have been shown with a valid
                             // area before the posted call runs.
                             if (!_area)
                                 EndFlow();
                         }});
        return;
    }

    // The tab bar belongs to one particular area; the others go straight to their upgrades.
    Widgets::Show(_tabs, _area->_pId() == GlobalDefines::SIMULATOR_AREA_ID);
    Widgets::Show(_orbiqTab, static_cast<bool>(handleCampaignPromotionFlow));
    Widgets::SetText(_areaNameLockedText, _area->_pNameText());
    Widgets::SetText(_areaNameText, _area->_pNameText());
    SwitchPanel(_area->_pIsUnlocked() ? EPanel::UNLOCKED : EPanel::LOCKED);
    // SwitchPanel has to come first: it shows the unlocked panel that holds this content. A locked
    // area skips the step, so its camera focus is not changed here.
    if (_area->_pIsUnlocked())
        SwitchContent(EContent::UPGRADES);
    // Layout comes last, after the names are set and the panels switched, since both can change
    // the sizes it works from.
    Widgets::LayOut(GetComponent<Box>());
}

void ScreenOverlayArea::OnExitScreen()
{
    ScreenBaseT::OnExitScreen();
    // The preview belongs to the selected item and would otherwise outlast the panel that asked
    // for it.
    if (_upgradeContent)
        _upgradeContent->RemoveItemPreview();
    // A pool that was never initialised has nothing to give back, which is the case when no row of
    // items was built from it.
    if (_areaItemButtonPool && _areaItemButtonPool->_pIsInitialised())
        _areaItemButtonPool->ReturnAllToPool();
    InteractionManager::DelayInteraction();
}

// The pages

void ScreenOverlayArea::SwitchPanel(EPanel page)
{
    Widgets::Show(_lockedPanel, page == EPanel::LOCKED);
    Widgets::Show(_unlockedPanel, page == EPanel::UNLOCKED);
    Tabs::_pActiveTabPage(page);

    // The unlocked page is configured from the current interactable, read afresh, while the locked
    // page uses the stored _area. With neither at hand the panels still switch, but their contents
    // stay as they were.
    const Handle<Area> tapped = InteractionManager::_pCurrentInteractable().As<Area>();
    if (page == EPanel::LOCKED && _area)
        ConfigureLockedPage();
    else if (page == EPanel::UNLOCKED && tapped && _upgradeContent)
        _upgradeContent->Configure(tapped);
}

// Fills the purchase page from _area, which must not be null; SwitchPanel checks it before
// calling.
void ScreenOverlayArea::ConfigureLockedPage()
{
    if (_creatureImg && _creaturePanel) {
        const Handle<AreaItemBase> creature = _area->GetCreatureItemUnlockedWithTank();
        if (creature && creature->_pIcon())
            _creatureImg->SetSprite(creature->_pIcon());
        // An area that brings no creature with its tank hides the whole creature panel, so the
        // image is not left there without a subject.
        Widgets::Show(_creaturePanel, static_cast<bool>(creature));
    }

    const double money = _area->GetPurchaseCostMoney();
    const double gems = _area->GetPurchaseCostGems();
    // With money 500 and gems 0 the gem button is hidden; with money 500 and gems 20, or with both
    // at 0, it is shown.
    Widgets::Show(_areaPurchaseGemsBtn, PurchaseOrUpgradeButton::HasGemPrice(money, gems));
    if (_areaPurchaseMoneyBtn)
        _areaPurchaseMoneyBtn->Configure(money);
    if (_areaPurchaseGemsBtn)
        _areaPurchaseGemsBtn->Configure(gems);

    Widgets::SetSprite(_areaIcon, _area->GetIcon());
    Widgets::SetText(_purchaseDesc, _area->GetPurchaseDescText());
    Widgets::SetText(_areaRatingText, fmt::format("+{}", _area->GetInitialRatingBoost()));
    Widgets::SetText(_constructionTime, Widgets::Duration(_area->GetConstructionTime()));
    // The page promises only what the built area's own panel will offer.
    Widgets::Show(_upgradePanel, _area->HasUpgradePanel());
}

// Configures the upgrade content for either tab and returns it to the overview, so an item
// selected before the switch is no longer in view. The camera goes back to the area's focus
// camera, undoing the move that OnItemButtonPressed made to an item.
void ScreenOverlayArea::SwitchContent(EContent content)
{
    if (!_area)
        return;
    Widgets::Show(_upgradeContent, content == EContent::UPGRADES);
    if (_upgradeContent) {
        _upgradeContent->Configure(_area);
        _upgradeContent->ShowOverview();
    }
    Widgets::Show(_orbiqContent, content == EContent::ORBIQ);
    CameraController::SetCameraPriority(_area->_pFocusCamera());
}

void ScreenOverlayArea::Refresh()
{
    if (_upgradeContent)
        _upgradeContent->Refresh();
}

// Presses

void ScreenOverlayArea::OnOrbiqTabPressed()
{
    // The content is switched before the handler runs, so the tab's page is already up when the
    // promotion starts. OnShowScreen hides this tab when no handler is installed.
    SwitchContent(EContent::ORBIQ);
    handleCampaignPromotionFlow();
}

// The currency comes from the pressed button's own setting, and it selects which button charges,
// so the gem button must be set to GEMS and the other one to money.
void ScreenOverlayArea::OnAreaPurchasePressed(ECurrencyType currency)
{
    const Handle<ConstructionManager> construction = _area ? _area->_pConstructionManager() : nullptr;
    // Only a construction that is still waiting can be bought. A second press, or one that arrives
    // once building has begun, ends here before anything is built or charged.
    if (!construction || construction->_pState() != ConstructionManager::EState::WAITING)
        return;
    _area->Build();
    if (currency == ECurrencyType::GEMS)
        _areaPurchaseGemsBtn->Charge(_area->GetPurchaseCostGems());
    else
        _areaPurchaseMoneyBtn->Charge(_area->GetPurchaseCostMoney());
    EndFlow();
}

void ScreenOverlayArea::OnItemButtonPressed(Handle<AreaItemBase> item)
{
    if (!_upgradeContent || !item)
        return;
    // Selecting alone does not redraw the details, hence the Refresh at the end.
    _upgradeContent->ShowAreaItem(item);
    CameraController::SetCameraPriority(item->GetNextUpgradeCamera());
    Refresh();
}

void ScreenOverlayArea::OnBtnResearchPressed()
{
    // The panel closes first, so the research flow does not open on top of it.
    EndFlow();
    if (const Handle<ResearchManager> research = ResearchManager::_pInstance())
        research->OnCTAButtonPressed();
}

// For the tutorial and the goals

void ScreenOverlayArea::SetBuildButtonFreeForFtue()
{
    if (_areaPurchaseMoneyBtn)
        _areaPurchaseMoneyBtn->Configure(0);
}

Vec3 ScreenOverlayArea::GetAreaItemButtonPosition(int index) const
{
    // Without upgrade content the answer is the zero vector, the same value the content gives for
    // an index beyond its row, so callers have one case to test.
    return _upgradeContent ? _upgradeContent->GetAreaItemButtonPosition(index) : Vec3(0);
}

void ScreenOverlayArea::ForceUpgradeButtonPress(Handle<AreaItemBase> item)
{
    if (_upgradeContent)
        _upgradeContent->ForceUpgradeButtonPress(item);
}

Handle<AreaItemBase> ScreenOverlayArea::_pAreaItem() const
{
    return _upgradeContent ? _upgradeContent->_pAreaItem() : nullptr;
}

Handle<PurchaseOrUpgradeButton> ScreenOverlayArea::_pItemUpgradeMoneyBtn() const
{
    return _upgradeContent ? _upgradeContent->_pItemUpgradeMoneyBtn() : nullptr;
}

Handle<PurchaseOrUpgradeButton> ScreenOverlayArea::_pItemPurchaseMoneyBtn() const
{
    return _upgradeContent ? _upgradeContent->_pItemPurchaseMoneyBtn() : nullptr;
}

} // namespace Velmor
