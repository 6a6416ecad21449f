/*
 * Runs an item's life from set-up through unlocking to purchases and upgrades, with _level as the
 * state that nearly everything else depends on. Initialise makes the runtime copy of the data,
 * loads the level and settles the starting one; OnAreaUnlocked then brings visuals, research and
 * goals into line with it. Purchase and Upgrade share RaiseLevel and differ only in the events
 * they raise. Costs, boosts and texts are read through Records, so an item without data still
 * answers.
 */
#include "game/park/areas/items/AreaItemBase.h"

#include "engine/savedata/SaveDataFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaRecords.h"
#include "game/park/data/RuntimeCopy.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/pools/ObjectPool.h"
#include "game/park/visitors/Character.h"
#include "game/progression/goals/GoalController.h"
#include "game/progression/research/ResearchManager.h"
#include "game/services/analytics/ProjectAnalyticsFacade.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "services/haptics/HapticManager.h"

namespace Velmor {
namespace {

constexpr const char* UPGRADES_ROOT = "Upgrades";
constexpr const char* PREVIEW_MAT_NAME = "PreviewMaterial";

/// None for an item that cannot be researched.
Handle<ResearchManager> ResearchOf(const AreaItemData& data)
{
    // Callers must test the handle, as it is null for items outside research.
    return data._pIsResearchable() ? ResearchManager::_pInstance() : nullptr;
}

} // namespace

void AreaItemBase::Describe(Type<AreaItemBase>& type)
{
    type.Field("_data", &AreaItemBase::_data);
    type.Field("_upgradeParticles", &AreaItemBase::_upgradeParticles);
    type.Field("_focusCamera", &AreaItemBase::_focusCamera);
    type.Field("_layerUpgrades", &AreaItemBase::_layerUpgrades);
    type.Field("_onPurchased", &AreaItemBase::_onPurchased);
    type.Field("_onUpgraded", &AreaItemBase::_onUpgraded);
}

void AreaItemBase::Initialise()
{
    _area = GetComponentInParents<Area>(EInactive::INCLUDE);
    if (_focusCamera)
        _focusCamera->SetPriority(0);
    ParkManager::_OnParkOpen.AddOnce(this, &AreaItemBase::OnStartNewDay);
    _previewMaterial = Resources::Load<Material>(PREVIEW_MAT_NAME);
    TogglePreview(false);

    // The copy comes before Load, because the save keys are built from its ID and the loaded level
    // is clamped to its table.
    if (_data)
        _runtimeData = MakeRuntimeCopy(_data);
    SaveDataFacade::_pOnSave.AddOnce(this, &AreaItemBase::Save);
    // Virtual, so a derived item restores its own state here too, before the rest of its
    // Initialise has run.
    Load();

    if (const Handle<SceneObject> upgradeRoot = Owner().Find(UPGRADES_ROOT))
        _upgradeObjs = upgradeRoot->Children();
    else
        Log::Error("[AreaUpgradeBase]  Upgrades root transform is missing: {}", Owner().Path());
    // Comes last, because it needs both the loaded level and the number of upgrade objects.
    SetInitialLevel();
}

const AreaItemData& AreaItemBase::Records() const
{
    // Static, so that the returned reference outlives the call; all items without data share this
    // one constant record.
    static const AreaItemData none;
    return _runtimeData ? *_runtimeData : none;
}

void AreaItemBase::SetInitialLevel()
{
    // Without a table the item counts as bought at once, at a level equal to its number of objects
    // and at least 1. Leaving here also keeps the code below from using absent runtime data.
    if (_pMaxLevel() == 0) {
        _level = std::max(static_cast<int>(_upgradeObjs.size()), 1);
        return;
    }

    // Searches downwards and stops at the first level without a money cost, so costs of 0, 0 and
    // 100 start the item at level 2. A level above 0 from the save ends the loop before it begins.
    for (int level = _pMaxLevel(); level > 0 && _level == 0; --level) {
        if (_runtimeData->GetUpgradeCostMoney(level) <= 0)
            _level = level;
    }
    const Handle<ResearchManager> research = ResearchOf(*_runtimeData);
    if (_level == 0 && research && research->IsResearched(_runtimeData->ID))
        _level = 1;
}

void AreaItemBase::OnAreaUnlocked()
{
    if (!_runtimeData)
        return;
    PrepareCameras();

    const Handle<ResearchManager> research = ResearchOf(*_runtimeData);
    // Research may have advanced since Initialise, so it is asked again; an item that is still
    // unbought then starts at level 1.
    if (research && _level == 0 && research->GetResearchLevelById(_runtimeData->ID) > 0)
        _level = 1;
    EnableUpgradeVisuals(false);

    if (_runtimeData->_pIsResearchable() && _pIsUnlocked()) {
        // An item that is already owned but not yet researched is moved forward in research, so
        // that the two agree.
        if (research && !research->IsResearched(_runtimeData->ID))
            research->LevelUpResearch(_runtimeData->ID);
        // Reports the whole level at once, whereas RaiseLevel reports 1 for each step.
        GoalController::UpdateAccumulativeTracking(EGoalAccumulate::DISPLAY_FISH, _level);
    }
    ParkManager::UpdateParkRating();
}

void AreaItemBase::PrepareCameras()
{
    for (int i = 0; i < std::ssize(_upgradeObjs); ++i) {
        if (const auto camera = _upgradeObjs[i]->GetComponentInChildren<VirtualCamera>(EInactive::INCLUDE)) {
            Area::PrepareFocusCamera(camera);
            // Keyed by the object's index, so level 1 has key 0. Objects without a camera get no
            // entry, and GetUpgradeFocusCamera then falls back to the item's own.
            _upgradeCameras[i] = camera;
        }
    }
    Area::PrepareFocusCamera(_focusCamera);
}

void AreaItemBase::Purchase()
{
    if (!RaiseLevel())
        return;
    // Raised after the level has changed, so listeners see the new one.
    _OnPurchase.Raise();
    _onPurchased.Raise();
}

void AreaItemBase::Upgrade()
{
    if (!RaiseLevel())
        return;
    _OnUpgrade.Raise(_level);
    _onUpgraded.Raise();
}

bool AreaItemBase::RaiseLevel()
{
    // An item without a table is always at its maximum, so this also protects the use of the
    // runtime data below.
    if (_pIsMaxLevel())
        return false;

    // Must come before the increment: the reported cost is that of level _level + 1, which is the
    // one being bought now.
    HandleAnalytics();
    ++_level;
    if (_runtimeData->_pIsResearchable())
        GoalController::UpdateAccumulativeTracking(EGoalAccumulate::DISPLAY_FISH, 1);
    HapticManager::DoHaptic(eHapticType::MEDIUM_IMPACT);
    // Follows the increment, because the visuals are chosen from the current level.
    EnableUpgradeVisuals(true);
    OnLevelRaised();
    ParkManager::UpdateParkRating();
    return true;
}

void AreaItemBase::HandleAnalytics() const
{
    if (!_area || !_area->_pRuntimeData())
        return;
    ProjectAnalyticsFacade::OnAreaUpgraded(_area);
    ProjectAnalyticsFacade::OnCurrencySpentOnArea(_area->_pRuntimeData()->_pNameForAnalytics(),
                                                  Math::ToInt(GetUpgradeCostMoney()));
}

bool AreaItemBase::HasUpgrades() const
{
    return _pMaxLevel() > 0 && !_upgradeObjs.empty();
}

void AreaItemBase::OnCharacterEnter(Handle<Character> visitor)
{
    visitor->_pAreaItem(this);
}

std::string AreaItemBase::LevelKey() const
{
    // Needs the runtime data; Load and Save check for it first.
    return _runtimeData->ID + GlobalDefines::SK_AREA_ITEM_LEVEL;
}

void AreaItemBase::Load()
{
    // Without a valid stored level the current one stays. The clamp handles a table that is
    // shorter than the save: a stored 7 with five rows becomes 5.
    if (_runtimeData)
        _level = std::clamp(AreaRecords::LoadLevel(LevelKey()).value_or(_level), 0, _pMaxLevel());
}

void AreaItemBase::Save()
{
    if (_runtimeData)
        AreaRecords::SaveLevel(LevelKey(), _level);
}

double AreaItemBase::WithAreaModifier(double cost) const
{
    const double modifier = _area && _area->_pRuntimeData() ? _area->_pRuntimeData()->_pUpgradeModifier() : 0;
    // A modifier of 0 means none, not free. A cost of 150 stays 150 with 0 and becomes 75 with
    // 0.5.
    return Math::Round(modifier == 0 ? cost : modifier * cost);
}

double AreaItemBase::GetUpgradeCostMoney() const
{
    // At the highest level there is no next row, so the cost is 0.
    return WithAreaModifier(Records().GetUpgradeCostMoney(_level + 1));
}

double AreaItemBase::GetUpgradeCostGems() const
{
    return WithAreaModifier(Records().GetUpgradeCostGems(_level + 1));
}

int AreaItemBase::GetRatingBoost() const
{
    return Records().GetRatingBoostForLevel(_level);
}

int AreaItemBase::GetCurrentRatingBoost() const
{
    return Records().GetCurrentRatingBoosts(_level);
}

int AreaItemBase::GetNextRatingBoost() const
{
    return Records().GetRatingBoostForLevel(_level + 1);
}

int AreaItemBase::GetVisitorsPerMin() const
{
    // An item without a table has a level above its maximum of 0 and so brings no visitors.
    return _level <= _pMaxLevel() ? Records().GetVisitorsPerMinute(_level) : 0;
}

Handle<VirtualCamera> AreaItemBase::GetUpgradeFocusCamera(int index) const
{
    const auto found = _upgradeCameras.find(index);
    return found == _upgradeCameras.end() ? _focusCamera : found->second;
}

Handle<VirtualCamera> AreaItemBase::GetNextUpgradeCamera() const
{
    // Level 2 looks at index 2, the object of level 3. At the highest level there is no next
    // object, so the current one's index is used.
    return GetUpgradeFocusCamera(_pIsMaxLevel() ? _level - 1 : _level);
}

std::span<const Handle<SceneObject>> AreaItemBase::UnlockedUpgradeObjs() const
{
    // The level can exceed the number of objects, and first() must not ask for more than the span
    // holds. The result is a view into _upgradeObjs, valid only while that vector is unchanged.
    return std::span(_upgradeObjs).first(std::min(static_cast<size_t>(_level), _upgradeObjs.size()));
}

Handle<Sprite> AreaItemBase::_pIcon() const
{
    return Records()._pIcon();
}

std::string AreaItemBase::_pNameText() const
{
    return Records().GetNameText();
}

std::string AreaItemBase::_pPurchaseText() const
{
    return Records().GetPurchaseText();
}

std::string AreaItemBase::_pUpgradeText() const
{
    return Records().GetUpgradeText();
}

float AreaItemBase::_pProcessTime() const
{
    return _runtimeData && _area ? _area->_pCurrentProcessTime() : 0;
}

float AreaItemBase::_pProcessTimerNormalised() const
{
    // The check avoids dividing by zero when there is no area or no process time.
    return _pProcessTime() > 0 ? _processTimer / _pProcessTime() : 0;
}

void AreaItemExit::Describe(Type<AreaItemExit>& type)
{
    type.Base<AreaItemBase>();
    type.Method("OnCharacterEnter", &AreaItemExit::OnCharacterEnter);
}

void AreaItemExit::OnCharacterEnter(Handle<Character> visitor)
{
    AreaItemBase::OnCharacterEnter(visitor);
    // Last, because the visitor must not be used here once the pool has it back.
    ObjectPool::ReturnToPool(visitor->_pTransform());
}

void AreaItemAttraction::WalkThroughPath::Describe(Type<WalkThroughPath>& type)
{
    type.Field("_points", &WalkThroughPath::_points);
}

void AreaItemAttraction::Describe(Type<AreaItemAttraction>& type)
{
    type.Base<AreaItemBase>();
    type.Field("_walkThroughPaths", &AreaItemAttraction::_walkThroughPaths);
}

void AreaItemAttraction::OnCharacterEnter(Handle<Character> visitor)
{
    // The visitor is given its item before it starts queueing, so the behaviour can find it from
    // the start.
    AreaItemBase::OnCharacterEnter(visitor);
    visitor->StartBehaviour(EBehaviour::QUEUE);
}

} // namespace Velmor
