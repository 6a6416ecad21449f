/*
 * Carries an area from its scene data to its purchase. Created gathers the items, Initialise
 * copies the record, loads the level and readies the items, and Unlock shows the open form;
 * Purchase later goes through the same Unlock. A level above zero is what unlocked means
 * throughout. The totals ask the items anew at each call, while the process time is stored and
 * must be set again when an item changes.
 */
#include "game/park/areas/Area.h"

#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/data/AreaRecords.h"
#include "game/park/areas/items/AreaItemMoneyGenerator.h"
#include "game/park/areas/items/AreaItemQueue.h"
#include "game/park/data/RuntimeCopy.h"
#include "game/progression/goals/GoalController.h"
#include "game/services/analytics/ProjectAnalyticsFacade.h"
#include "platform/animation/VirtualCamera.h"
#include "services/haptics/HapticManager.h"

namespace Velmor {
namespace {

constexpr const char* FOCUS_CAMERA_NAME = "CMFocusCamera";

/// Over the items that still exist.
template <class Measure>
int Sum(const std::vector<Handle<AreaItemBase>>& items, Measure measure)
{
    int sum = 0;
    // An item that has been destroyed leaves an empty handle in the list and counts as 0.
    // std::invoke lets the measure be a member function or a lambda.
    for (const Handle<AreaItemBase>& item : items)
        sum += item ? std::invoke(measure, *item) : 0;
    return sum;
}

int SumOfRecords(const std::vector<Handle<AreaItemBase>>& items, int (AreaItemData::*measure)() const)
{
    return Sum(items, [measure](const AreaItemBase& item) {
        // An item without a runtime record adds 0, so the sum can be asked for before the items
        // are initialised.
        return item._pRuntimeData() ? std::invoke(measure, *item._pRuntimeData()) : 0;
    });
}

template <class Match>
Handle<AreaItemBase> FindItem(const std::vector<Handle<AreaItemBase>>& items, Match matches)
{
    // The test for an empty handle comes first, so the matcher can take its item by reference. The
    // first match in list order wins.
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item && matches(*item); });
    return found == items.end() ? nullptr : *found;
}

} // namespace

// Binds scene fields to members by name. Running state such as _level is left out, since
// Initialise and Load set it.
void Area::Describe(Type<Area>& type)
{
    type.Field("_data", &Area::_data);
    type.Field("_id", &Area::_id);
    type.Field("_locked", &Area::_locked);
    type.Field("_unlocked", &Area::_unlocked);
    type.Field("_itemsRoot", &Area::_itemsRoot);
    type.Field("_focusCamera", &Area::_focusCamera);
    type.Field("_enterPoints", &Area::_enterPoints);
    type.Field("_exitPoint", &Area::_exitPoint);
    type.Field("_onInitialised", &Area::_onInitialised);
    type.Field("_onInteracted", &Area::_onInteracted);
    type.Field("_onPurchase", &Area::_onPurchase);
    type.Field("_onUnlocked", &Area::_onUnlocked);
    type.Field("_onCharacterEnter", &Area::_onCharacterEnter);
    type.Field("_onCharacterExit", &Area::_onCharacterExit);
    type.Field("_onCharacterExitPassed", &Area::_onCharacterExitPassed);
}

void Area::Created()
{
    _creationTime = Clock::Time();
    // Inactive objects are included, so that items hidden while the area is locked are gathered
    // too.
    _areaItems = GetComponentsInChildren<AreaItemBase>(EInactive::INCLUDE);
    _queueItemsInArea = GetComponentsInChildren<AreaItemQueue>(EInactive::INCLUDE);
    _constructionManager = GetComponentInChildren<ConstructionManager>();
}

void Area::Initialise()
{
    SaveDataFacade::_pOnSave.AddOnce(this, &Area::Save);
    PrepareFocusCamera(_focusCamera);
    if (_data)
        _runtimeAreaData = MakeRuntimeCopy(_data);
    // The copy has to exist before this, because the save key is made from the record's ID;
    // without it the level would stay 0.
    Load();
    ShowUnlocked(false);
    // A free area starts as owned: with a cost of 0 and no saved level it goes to level 1 here,
    // without the sound, analytics and purchase events of Purchase. An area without a record stays
    // locked.
    if (_runtimeAreaData && _level <= 0 && GetPurchaseCostMoney() == 0)
        _level = 1;

    // The items are initialised before Unlock tells them that their area is open, and before
    // SetProcessTime asks them for their rates.
    InitialiseItems();
    if (_pIsUnlocked()) {
        Unlock();
        SetProcessTime();
    }
    // Empty entries would make _pCanVisitorEnter answer true for an area with no way in.
    std::erase(_enterPoints, nullptr);

    // Set before the events, so that a listener that asks already finds the area initialised.
    _isInitialised = true;
    _onInitialised.Raise();
    _OnInitialised.Raise();
}

void Area::InitialiseItems()
{
    for (const Handle<AreaItemBase>& item : _areaItems) {
        if (item)
            item->Initialise();
    }
}

void Area::PrepareFocusCamera(Handle<VirtualCamera> camera)
{
    if (!camera)
        return;
    camera->SetPriority(0);
    camera->Owner().SetParent({});
    camera->Owner().SetName(FOCUS_CAMERA_NAME);
}

void Area::ShowUnlocked(bool isUnlocked)
{
    if (_locked)
        _locked->SetActive(!isUnlocked);
    if (_unlocked)
        _unlocked->SetActive(isUnlocked);
}

void Area::Unlock()
{
    ShowUnlocked(true);
    for (const Handle<AreaItemBase>& item : _areaItems) {
        if (!item)
            continue;
        // Bound before OnAreaUnlocked, so that a purchase or upgrade raised from within that call
        // already updates the process time.
        item->_OnPurchase.AddOnce(this, &Area::SetProcessTime);
        item->_OnUpgrade.AddOnce(this, &Area::SetProcessTime);
        item->OnAreaUnlocked();
    }
    _onUnlocked.Raise();
    _OnUnlocked.Raise();
}

void Area::Build()
{
    if (_constructionManager)
        _constructionManager->StartConstruction();
}

void Area::Purchase()
{
    // The level rises before Unlock, so that listeners of the unlock events find _pIsUnlocked
    // true. Nothing is written here; the new level reaches the save through Save.
    ++_level;
    Unlock();
    SetProcessTime();

    if (SoundFacade::_pExists())
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::AUDIO_GROUP_UNLOCK);
    if (_runtimeAreaData) {
        const std::string& name = _runtimeAreaData->_pNameForAnalytics();
        ProjectAnalyticsFacade::OnAreaPurchased(name);
        ProjectAnalyticsFacade::OnCurrencySpentOnArea(name, Math::ToInt(GetPurchaseCostMoney()));
    }
    GoalController::UpdateGoals();
    HapticManager::DoHaptic(eHapticType::MEDIUM_IMPACT);
    _onPurchase.Raise();
    _OnAnyAreaPurchased.Raise();
}

std::string Area::LevelKey() const
{
    // A record with the ID "TANK" gives "TANK__AL_". The scene's own _id plays no part, even
    // though _pId prefers it. An empty key means that the level is neither loaded nor saved.
    return _runtimeAreaData && !_runtimeAreaData->ID.empty() ? _runtimeAreaData->ID + "__AL_" : "";
}

void Area::Load()
{
    if (const std::string key = LevelKey(); !key.empty())
        _level = AreaRecords::LoadLevel(key).value_or(_level);
}

void Area::Save()
{
    if (const std::string key = LevelKey(); !key.empty())
        AreaRecords::SaveLevel(key, _level);
}

void Area::SetProcessTime()
{
    // Twelve visitors per minute over all items give 60 / 12 = 5 seconds for each. The record's
    // fallback serves when the items add up to 0. If that is 0 as well, the former time is kept,
    // which also avoids a division by zero.
    int visitorsPerMinute = Sum(_areaItems, &AreaItemBase::GetVisitorsPerMin);
    if (visitorsPerMinute == 0 && _runtimeAreaData)
        visitorsPerMinute = _runtimeAreaData->_pFallbackVisitorsPerMiinute();
    if (visitorsPerMinute != 0)
        _currentProcessTime = 60.f / static_cast<float>(visitorsPerMinute);
}

std::string Area::_pId() const
{
    if (!_id.empty())
        return _id;
    return _runtimeAreaData ? _runtimeAreaData->ID : "Unset";
}

std::string Area::_pNameText() const
{
    return _runtimeAreaData ? _runtimeAreaData->_pNameText() : "";
}

double Area::GetPurchaseCostMoney() const
{
    return _runtimeAreaData ? _runtimeAreaData->_pPurchaseCostMoney() : 0;
}

double Area::GetConstructionTime() const
{
    return _runtimeAreaData ? _runtimeAreaData->_pConstructionTime() : 0;
}

Handle<Sprite> Area::GetIcon() const
{
    return _runtimeAreaData ? _runtimeAreaData->_pIcon() : nullptr;
}

std::string Area::GetPurchaseDescText() const
{
    return _runtimeAreaData ? _runtimeAreaData->_pPurchaseText() : "";
}

int Area::GetMaxUpgrades() const
{
    return Sum(_areaItems, [](const AreaItemBase& item) { return item.HasUpgrades() ? item._pMaxLevel() : 0; });
}

int Area::GetTotalUpgrades() const
{
    return Sum(_areaItems, [](const AreaItemBase& item) { return item.HasUpgrades() ? item._pLevel() : 0; });
}

float Area::GetNormalisedProgress() const
{
    const int maxUpgrades = GetMaxUpgrades();
    // Three levels out of twelve give 0.25. A locked area, or one with nothing to upgrade, gives 0
    // instead of dividing by zero.
    return _pIsUnlocked() && maxUpgrades > 0 ? static_cast<float>(GetTotalUpgrades()) / maxUpgrades : 0;
}

int Area::GetMaxRatingBoosts() const
{
    return SumOfRecords(_areaItems, &AreaItemData::GetMaxRatingBoosts);
}

int Area::GetInitialRatingBoost() const
{
    return SumOfRecords(_areaItems, &AreaItemData::GetInitialRatingBoosts);
}

int Area::GetCurrentRatingBoosts() const
{
    // Unlike the maximum and initial boosts, which come from the records, this asks the item
    // itself.
    return Sum(_areaItems, &AreaItemBase::GetCurrentRatingBoost);
}

bool Area::HasAnyValidItemUpgrades() const
{
    return GetMaxUpgrades() > 0;
}

bool Area::IsConcessionStand() const
{
    return std::ranges::any_of(
        _areaItems, [](const Handle<AreaItemBase>& item) { return item.As<AreaItemMoneyGenerator>() != nullptr; });
}

Handle<AreaItemBase> Area::GetCreatureItemUnlockedWithTank() const
{
    return FindItem(_areaItems, [](const AreaItemBase& item) {
        const Handle<AreaItemData> data = item._pRuntimeData();
        // All three must hold: the item has upgrades, its record is researchable, and
        // GetUpgradeCostMoney(1) is 0. The result is empty if no item qualifies.
        return item.HasUpgrades() && data->_pIsResearchable() && data->GetUpgradeCostMoney(1) == 0;
    });
}

Handle<AreaItemBase> Area::GetAreaItemByGroup(EAreaItemType group) const
{
    return FindItem(_areaItems, [group](const AreaItemBase& item) { return item._pAreaItemGroup() == group; });
}

} // namespace Velmor
