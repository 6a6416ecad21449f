/*
 * Sells research points for gems in a set of slots whose offers change with the manager's refresh.
 * The section matches each slot by index with an offered item and a price pool, fills it and hides
 * those with nothing to sell. Each slot then watches the gem balance and research state by itself,
 * and a purchase takes the gems before it hands the points to the manager. The section's tick sets
 * the slots up again when a visible one is spent.
 */
#include "game/ui/screens/shop/ShopRotatingFishXp.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/areas/Area.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/offers/RotatingFishXpData.h"
#include "game/progression/offers/RotatingFishXpManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"
#include "platform/base/Text.h"
#include "platform/ui/Group.h"

namespace Velmor {

using Widgets::SetText;

void ShopRotatingFishXpSlot::Describe(Type<ShopRotatingFishXpSlot>& type)
{
    type.Field("_fishNameText", &ShopRotatingFishXpSlot::_fishNameText);
    type.Field("_xpText", &ShopRotatingFishXpSlot::_xpText);
    type.Field("_gemCostText", &ShopRotatingFishXpSlot::_gemCostText);
    type.Field("_tankName", &ShopRotatingFishXpSlot::_tankName);
    type.Field("_fishIcon", &ShopRotatingFishXpSlot::_fishIcon);
    type.Field("_btn", &ShopRotatingFishXpSlot::_btn);
    type.Field("_canvasGroup", &ShopRotatingFishXpSlot::_canvasGroup);
    type.Field("_locked", &ShopRotatingFishXpSlot::_locked);
    type.Method("OnBtnPressed", &ShopRotatingFishXpSlot::OnBtnPressed);
}

// Can be called again for a slot in use, and replaces its whole offer. The item data must not be
// null, as its name and icon are read at once.
void ShopRotatingFishXpSlot::Setup(double gemCost, int xp, Handle<AreaItemData> itemData)
{
    _gemCost = gemCost;
    _xp = xp;
    _itemData = itemData;
    SetText(_fishNameText, itemData->GetNameText());
    Widgets::SetSprite(_fishIcon, itemData->_pIcon());
    SetText(_xpText, Text::From(xp));
    SetText(_gemCostText, Widgets::Amount(gemCost));

    const Handle<AreaItemBase> item = ParkManager::GetAreaItemById(itemData->ID);
    // The lock state comes from the item's area, so without one the widgets below keep the state
    // they had.
    if (!item || !item->_pArea())
        return;
    const bool isUnlocked = item->_pArea()->_pIsUnlocked();
    // An offer for a locked area stays visible but at half strength, and takes no presses.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(isUnlocked ? 1 : 0.5f);
        _canvasGroup->SetInteractable(isUnlocked);
        _canvasGroup->SetBlocksPointer(isUnlocked);
    }
    Widgets::Show(_btn, isUnlocked);
    Widgets::Show(_locked, !isUnlocked);
    SetText(_tankName, ScreenBase::Localise(LOCAL_SHOP_UNLOCK) + " " + item->_pArea()->_pNameText());
}

bool ShopRotatingFishXpSlot::IsAffordable() const
{
    // A price equal to the balance can be paid: 50 gems buy an offer that costs 50.
    return _gemCost <= CurrencyController::_pGems();
}

bool ShopRotatingFishXpSlot::IsSpent() const
{
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    const Handle<AreaItemBase> item = _itemData ? ParkManager::GetAreaItemById(_itemData->ID) : nullptr;
    // A missing item or research manager counts as spent, so a slot that was never set up can't
    // sell anything.
    return !item || !research || !research->CanResearchRaise(*item);
}

bool ShopRotatingFishXpSlot::CanPurchase() const
{
    return IsAffordable() && !IsSpent();
}

void ShopRotatingFishXpSlot::Tick()
{
    // Checked on every tick because gems can be earned or spent elsewhere while the slot is
    // visible.
    if (_btn)
        _btn->_pInteractable(CanPurchase());
    Widgets::ColourPrice(_gemCostText, IsAffordable());
}

void ShopRotatingFishXpSlot::OnBtnPressed()
{
    // While the last purchase is being presented, another would be charged and never given.
    if (!CanPurchase() || ScreenHelper::IsScreenShowing(ScreenOverlayResearchRewards::_pInstance()))
        return;
    // CanPurchase has just been checked against the current balance, so the price is covered even
    // if the button's state was a tick old.
    CurrencyController::DeductGems(_gemCost);
    RotatingFishXpManager::OnPurchaseXp(_itemData, _xp);
}

void ShopRotatingFishXp::Describe(Type<ShopRotatingFishXp>& type)
{
    type.Field("_refreshTimeText", &ShopRotatingFishXp::_refreshTimeText);
    type.Field("_slots", &ShopRotatingFishXp::_slots);
    type.Field("_shownWithOffers", &ShopRotatingFishXp::_shownWithOffers);
}

void ShopRotatingFishXp::Enabled()
{
    RotatingFishXpManager::_OnRefresh.Add(this, &ShopRotatingFishXp::SetupSlots);
    // Refreshes aren't heard while the section is disabled, so the slots are brought up to date on
    // every enabling.
    SetupSlots();
    _localRefreshInText = ScreenBase::Localise(LOCAL_REFRESH_IN);
}

void ShopRotatingFishXp::Disabled()
{
    RotatingFishXpManager::_OnRefresh.Remove(this, &ShopRotatingFishXp::SetupSlots);
}

// Only active slots are tested. SetupSlots hides a spent one, so the same slot doesn't cause
// another setup on the next tick.
void ShopRotatingFishXp::Tick()
{
    // Points bought here can complete a creature's research while the page is open.
    if (std::ranges::any_of(_slots, [](const auto& slot) { return slot->Owner().IsActive() && slot->IsSpent(); }))
        SetupSlots();
    const TimeSpan remaining(RotatingFishXpManager::GetTimeSpanUntilMidnight());
    SetText(_refreshTimeText, _localRefreshInText + " " + Widgets::Duration(remaining.TotalSeconds()));
}

void ShopRotatingFishXp::SetupSlots()
{
    const RotatingFishXpManager::ParkSlotData* offers = RotatingFishXpManager::GetParkSlotData();
    const Handle<RotatingFishXpData> data = GameData::_pRotatingFishXpData();
    // One index picks the slot, the item and the pool, so the counts must agree: three ids for
    // four slots mean no offers at all.
    const bool hasOffers = data && offers && offers->_ids.size() == _slots.size();

    bool isAnyOffered = false;
    for (int i = 0; i < std::ssize(_slots); ++i) {
        const Handle<AreaItemBase> item = hasOffers ? ParkManager::GetAreaItemById(offers->_ids[i]) : nullptr;
        const RotatingFishXpData::Pool* pool = item && item->_pRuntimeData() ? data->GetPool(i) : nullptr;
        if (pool)
            _slots[i]->Setup(pool->_gemCost, pool->_xp, item->_pRuntimeData());
        // Has to come after Setup, because IsSpent judges the item that Setup has just stored. A
        // slot without a pool is hidden without being asked.
        const bool isOffered = pool && !_slots[i]->IsSpent();
        Widgets::Show(_slots[i], isOffered);
        isAnyOffered = isAnyOffered || isOffered;
    }
    // A single slot on offer is enough to keep these parts visible.
    for (const Handle<SceneObject>& part : _shownWithOffers)
        Widgets::Show(part, isAnyOffered);
}

} // namespace Velmor
