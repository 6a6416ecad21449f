/*
 * Runs the content of the area panel: a row of item buttons, an overview of the area, and a detail
 * view of one item with either a research button or price buttons. Configure builds the row;
 * ShowAreaItem only selects an item, and Refresh then fills in its details and switches its
 * preview on. A press on a price button charges, buys or upgrades, raises an event and refreshes.
 * The selected item and the stored prices link these steps, so ShowOffer must have run before a
 * press can charge the right amount.
 */
#include "game/ui/area/AreaUpgradeContent.h"

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/camera/CameraController.h"
#include "game/park/data/GameData.h"
#include "game/progression/research/ResearchData.h"
#include "game/progression/research/ResearchManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/PoolRows.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/base/Text.h"

namespace Velmor {

void AreaUpgradeContent::Describe(Type<AreaUpgradeContent>& type)
{
    type.Field("_itemIcon", &AreaUpgradeContent::_itemIcon);
    type.Field("_itemName", &AreaUpgradeContent::_itemName);
    type.Field("_itemDesc", &AreaUpgradeContent::_itemDesc);
    type.Field("_itemLevel", &AreaUpgradeContent::_itemLevel);
    type.Field("_ratingText", &AreaUpgradeContent::_ratingText);
    type.Field("_maxLevelObj", &AreaUpgradeContent::_maxLevelObj);
    type.Field("_progressBar", &AreaUpgradeContent::_progressBar);
    type.Field("_percentageText", &AreaUpgradeContent::_percentageText);
    type.Field("_itemSlotRoot", &AreaUpgradeContent::_itemSlotRoot);
    type.Field("_areaItemButtonPool", &AreaUpgradeContent::_areaItemButtonPool);
    type.Field("_overviewPanel", &AreaUpgradeContent::_overviewPanel);
    type.Field("_overviewRatingText", &AreaUpgradeContent::_overviewRatingText);
    type.Field("_overviewUpgradesText", &AreaUpgradeContent::_overviewUpgradesText);
    type.Field("_areaIcon", &AreaUpgradeContent::_areaIcon);
    type.Field("_itemPurchaseMoneyBtn", &AreaUpgradeContent::_itemPurchaseMoneyBtn);
    type.Field("_itemPurchaseGemsBtn", &AreaUpgradeContent::_itemPurchaseGemsBtn);
    type.Field("_itemUpgradeMoneyBtn", &AreaUpgradeContent::_itemUpgradeMoneyBtn);
    type.Field("_itemUpgradeGemsBtn", &AreaUpgradeContent::_itemUpgradeGemsBtn);
    type.Field("_researchBtn", &AreaUpgradeContent::_researchBtn);
    type.Field("_researchProgressBarText", &AreaUpgradeContent::_researchProgressBarText);
    type.Field("_researchProgressBar", &AreaUpgradeContent::_researchProgressBar);
    type.Field("_detailPanel", &AreaUpgradeContent::_detailPanel);
}

// The row's buttons call this too, so a level reads the same there as in the detail view.
std::string AreaUpgradeContent::LevelText(int level)
{
    return fmt::format("{} {}", ProjectLocalisationFacade::GetLocalisedText(LOCAL_LEVEL_PREFIX), level);
}

// One handler serves all four price buttons: the event's currency tells money from gems, and the
// item's ownership tells upgrade from purchase.
void AreaUpgradeContent::Enabled()
{
    for (const Handle<PurchaseOrUpgradeButton>& button : CostButtons())
        if (button)
            button->_OnPressed.Add(this, &AreaUpgradeContent::OnCostButtonPressed);
}

void AreaUpgradeContent::Disabled()
{
    for (const Handle<PurchaseOrUpgradeButton>& button : CostButtons())
        if (button)
            button->_OnPressed.Remove(this, &AreaUpgradeContent::OnCostButtonPressed);
    // The preview goes off while _areaItem still names the item. The null that follows also tells
    // OnCostButtonPressed that the panel has closed.
    RemoveItemPreview();
    _areaItem = nullptr;
}

// The row of items

void AreaUpgradeContent::Configure(Handle<Area> area)
{
    _area = area;
    if (!_itemSlotRoot || !_areaItemButtonPool || !area)
        return;
    // Emptied together with the pool's return, since the old handles would otherwise refer to
    // buttons that are back in the pool or reused.
    _areaItemButtons.clear();
    _areaItemButtonPool->Initialize();
    _areaItemButtonPool->ReturnAllToPool();
    // Items without upgrades get no button, and an item listed twice gets one, because ButtonOf
    // already finds it the second time.
    for (const Handle<AreaItemBase>& item : area->_pAreaItems())
        if (item && item->HasUpgrades() && !ButtonOf(item))
            AddItemButton(item);

    // The tutorial points at a button in this very frame.
    _itemSlotRoot->LayOutNow();
    _itemSlotRoot->SetAnchoredPosition({0, 0});
    UpdateAreaProgress();
}

void AreaUpgradeContent::AddItemButton(Handle<AreaItemBase> item)
{
    const Handle<SceneObject> object = Widgets::TakeRow(*_areaItemButtonPool, &_itemSlotRoot->Owner());
    if (const Handle<AreaUpgradeButton> button = object ? object->GetComponent<AreaUpgradeButton>() : nullptr) {
        // The size before the push is the button's own place in the list: 0 for the first, 1 for
        // the second. A row object without the component uses up no index.
        button->Setup(item, static_cast<int>(_areaItemButtons.size()));
        _areaItemButtons.push_back(button);
    }
}

Handle<AreaUpgradeButton> AreaUpgradeContent::ButtonOf(Handle<AreaItemBase> item) const
{
    const auto found = std::ranges::find(_areaItemButtons, item, &AreaUpgradeButton::_pAreaItem);
    return found != _areaItemButtons.end() ? *found : nullptr;
}

Vec3 AreaUpgradeContent::GetAreaItemButtonPosition(int index) const
{
    // An index outside the list gives the zero vector; with three buttons, only 0 to 2 are looked
    // up.
    return index >= 0 && index < std::ssize(_areaItemButtons) ? _areaItemButtons[index]->Owner().Position() : Vec3(0);
}

void AreaUpgradeContent::ForceUpgradeButtonPress(Handle<AreaItemBase> areaItem)
{
    // Goes through the button's own OnPressed, so both of its events are raised. An item without a
    // button is ignored.
    if (const Handle<AreaUpgradeButton> button = ButtonOf(areaItem))
        button->OnPressed();
}

// The area as a whole

void AreaUpgradeContent::ShowOverview()
{
    Widgets::Show(_overviewPanel, true);
    Widgets::Show(_detailPanel, false);
    if (!_area)
        return;
    Widgets::SetText(_overviewRatingText,
                     fmt::format("{}/{}", _area->GetCurrentRatingBoosts(), _area->GetMaxRatingBoosts()));
    Widgets::SetText(_overviewUpgradesText, fmt::format("{}/{}", _area->GetTotalUpgrades(), _area->GetMaxUpgrades()));
    Widgets::SetSprite(_areaIcon, _area->GetIcon());
}

void AreaUpgradeContent::UpdateAreaProgress()
{
    if (!_area)
        return;
    // Progress is a fraction of 1, so 0.42 fills the bar to 0.42 and reads as 42%.
    const float progress = _area->GetNormalisedProgress();
    Widgets::SetProgress(_progressBar, progress, 1);
    Widgets::SetText(_percentageText, Text::From(progress * 100, "N0") + "%");
}

// The selected item

void AreaUpgradeContent::ShowAreaItem(Handle<AreaItemBase> areaItem)
{
    Widgets::Show(_overviewPanel, false);
    Widgets::Show(_detailPanel, true);
    // The old item's preview must go off before _areaItem is replaced, as the handle to that item
    // is lost here. The new details wait for Refresh.
    RemoveItemPreview();
    _areaItem = areaItem;
}

void AreaUpgradeContent::RemoveItemPreview()
{
    if (_areaItem)
        _areaItem->TogglePreview(false);
}

void AreaUpgradeContent::Refresh()
{
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    if (!_areaItem || !_areaItem->_pRuntimeData() || !research)
        return;
    // The whole row is refreshed, because a new selection takes the highlight from one button and
    // gives it to another.
    for (const Handle<AreaUpgradeButton>& button : _areaItemButtons)
        button->Refresh();

    const AreaItemData& data = *_areaItem->_pRuntimeData();
    const int researchLevel = research->GetResearchLevelById(data.ID);
    const int points = research->GetResearchPointsById(data.ID);
    // The points needed depend on the current research level. With 3 points of 10 the text reads
    // 3/10 and the bar is 0.3 full.
    const int pointsNeeded = GameData::_pResearchData()->GetResearchPointsToLevelUp(researchLevel);
    Widgets::SetText(_researchProgressBarText, fmt::format("{}/{}", points, pointsNeeded));
    Widgets::SetProgress(_researchProgressBar, points, pointsNeeded);

    // Research caps the level of a researchable item: at research level 3, an item at level 2 gets
    // an offer, but at level 3 it needs research first. An item at its maximum also takes the
    // offer path, where all price buttons are hidden.
    if (!data._pIsResearchable() || _areaItem->_pLevel() < researchLevel || _areaItem->_pIsMaxLevel())
        ShowOffer();
    else
        ShowResearchButton();
    ShowItemDetails();

    _areaItem->TogglePreview(true);
    UpdateAreaProgress();
    _OnRefresh.Raise();
}

void AreaUpgradeContent::ShowItemDetails()
{
    const AreaItemBase& item = *_areaItem;
    Widgets::SetText(_itemName, item._pNameText());
    // Researchable items share one localised sentence with their name put in for {A}; the others
    // bring their own text, chosen by whether they are owned.
    if (item._pRuntimeData()->_pIsResearchable())
        Widgets::SetText(_itemDesc, Text::Replace(ProjectLocalisationFacade::GetLocalisedText(LOCAL_FISH_ITEM_DESC),
                                                  "{A}", item._pNameText()));
    else
        Widgets::SetText(_itemDesc, item._pIsUnlocked() ? item._pUpgradeText() : item._pPurchaseText());

    Widgets::SetText(_itemLevel, LevelText(item._pLevel()));
    Widgets::Show(_itemLevel, item._pIsUnlocked());
    Widgets::Show(_maxLevelObj, item._pIsMaxLevel());
    Widgets::SetSprite(_itemIcon, item._pIcon());
    if (_itemIcon)
        _itemIcon->SetSilhouette(item._pIsUnlocked() ? 0 : 1);

    std::string rating = std::to_string(item.GetCurrentRatingBoost());
    // The next boost is appended only when there is one: 5 and 2 read as 5 +2, the second part
    // smaller and coloured.
    if (item.GetNextRatingBoost() > 0)
        rating += fmt::format(" <size=75%><#00FFA5>+{}</color>", item.GetNextRatingBoost());
    Widgets::SetText(_ratingText, rating);
}

void AreaUpgradeContent::ShowResearchButton()
{
    constexpr auto lesson = EModuleType::RESEARCH;
    // Until the research lesson is active or complete, an item held back by research shows neither
    // this button nor a price.
    Widgets::Show(_researchBtn,
                  FtueController::IsModuleComplete(lesson) || FtueController::_pActiveModuleType() == lesson);
    for (const Handle<PurchaseOrUpgradeButton>& button : CostButtons())
        Widgets::Show(button, false);
}

// Buying

std::array<Handle<PurchaseOrUpgradeButton>, 4> AreaUpgradeContent::CostButtons() const
{
    return {_itemPurchaseMoneyBtn, _itemPurchaseGemsBtn, _itemUpgradeMoneyBtn, _itemUpgradeGemsBtn};
}

// Reads _areaItem unchecked, so callers must make sure an item is selected, as Refresh and
// OnCostButtonPressed do.
Handle<PurchaseOrUpgradeButton> AreaUpgradeContent::OfferButton(ECurrencyType currency) const
{
    if (currency == ECurrencyType::GEMS)
        return _areaItem->_pIsUnlocked() ? _itemUpgradeGemsBtn : _itemPurchaseGemsBtn;
    return _areaItem->_pIsUnlocked() ? _itemUpgradeMoneyBtn : _itemPurchaseMoneyBtn;
}

void AreaUpgradeContent::ShowOffer()
{
    // Kept in fields because OnCostButtonPressed charges these amounts, which ties the charge to
    // the price on display.
    _costMoney = _areaItem->GetUpgradeCostMoney();
    _costGems = _areaItem->GetUpgradeCostGems();
    const Handle<PurchaseOrUpgradeButton> money = OfferButton(ECurrencyType::MONEY);
    const Handle<PurchaseOrUpgradeButton> gems = OfferButton(ECurrencyType::GEMS);
    const bool sellsForGems = PurchaseOrUpgradeButton::HasGemPrice(_costMoney, _costGems);

    Widgets::Show(_researchBtn, false);
    // At most two buttons show: the money one and, if there is a gem price, the gem one, both for
    // purchase or both for upgrade. At the maximum level none do.
    for (const Handle<PurchaseOrUpgradeButton>& button : CostButtons())
        Widgets::Show(button, !_areaItem->_pIsMaxLevel() && (button == money || (button == gems && sellsForGems)));
    if (money)
        money->Configure(_costMoney);
    if (gems)
        gems->Configure(_costGems);

    // The buttons that show share a row, and the tutorial points at one in this very frame.
    Widgets::LayOut(GetComponent<Box>());
}

void AreaUpgradeContent::OnCostButtonPressed(ECurrencyType currency)
{
    // Held in a local handle because the events raised below can lead to Disabled, which clears
    // _areaItem during this call.
    const Handle<AreaItemBase> item = _areaItem;
    if (!item || item->_pIsMaxLevel())
        return;
    // Charging comes before the purchase, since OfferButton goes by ownership and would pick the
    // upgrade button once the item is owned.
    if (const Handle<PurchaseOrUpgradeButton> button = OfferButton(currency))
        button->Charge(currency == ECurrencyType::GEMS ? _costGems : _costMoney);

    if (item->_pIsUnlocked()) {
        item->Upgrade();
        _OnUpgradePressed.Raise();
    } else {
        item->Purchase();
        _OnPurchasePressed.Raise();
    }
    // Either may have set off a lesson that closed the panel.
    if (!_areaItem)
        return;
    // Both cameras are read after the purchase or upgrade, so they follow the item's new state:
    // the current one gets priority with no delay, the next one after SHOW_NEXT_UPGRADE_DELAY.
    CameraController::SetCameraPriority(item->GetCurrentUpgradeCamera(), 0, true);
    CameraController::SetCameraPriority(item->GetNextUpgradeCamera(), SHOW_NEXT_UPGRADE_DELAY);
    // Also stores the prices for the new level, so the next press does not charge the old ones.
    Refresh();
}

} // namespace Velmor
