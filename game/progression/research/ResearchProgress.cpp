/*
 * Keeps the counts behind creature research and decides which creatures a dive may bring. Two maps
 * by item id hold points and levels, and an entry in the points map, even one of 0, is what marks
 * a creature as discovered. IsPossibleReward is the shared filter: the completion check stops at
 * its first hit, while the draws work on the list that GetPossibleRewards builds with it. When the
 * manager starts, two further steps bring the tanks and the loaded counts into line.
 */
#include "game/progression/research/ResearchManager.h"

#include "engine/core/Extensions.h"
#include "engine/core/collections/RandomWeightedOnProbability.h"
#include "game/park/areas/Area.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchData.h"
#include "game/services/products/IAPData.h"

namespace Velmor {

void ResearchManager::IncreaseResearchPoints(std::string_view id)
{
    // A missing entry is created at 0 and raised to 1, so the first point also discovers the
    // creature.
    ++_researchPointData[id];
    // Points count as the dive's reward, so a save made during the rest of the return cutscene
    // stores the submarine as docked.
    OnRewardGranted();
}

void ResearchManager::LevelUpResearch(std::string_view id)
{
    ++_researchLevelData[id];
    // Points start again from 0, with no surplus carried over. The entry itself must remain, since
    // erasing it would make the creature undiscovered.
    _researchPointData[id] = 0;
}

int ResearchManager::GetResearchPointsById(std::string_view id) const
{
    // Looks the id up without inserting it; operator[] would add an entry and so discover the
    // creature.
    const int* points = _researchPointData.Find(id);
    return points ? *points : 0;
}

int ResearchManager::GetResearchLevelById(std::string_view id) const
{
    const int* level = _researchLevelData.Find(id);
    return level ? *level : 0;
}

bool ResearchManager::IsResearchComplete(Handle<AreaItemData> item) const
{
    const int* level = item ? _researchLevelData.Find(item->ID) : nullptr;
    // A creature without a level entry is not complete, whatever its top level.
    return level && *level >= item->_pMaxLevel();
}

bool ResearchManager::CanResearchRaise(const AreaItemBase& item) const
{
    return !item._pIsMaxLevel() && !IsResearchComplete(item._pRuntimeData());
}

bool ResearchManager::IsAllResearchComplete() const
{
    // The HUD asks every frame.
    if (!_isInitialised)
        return false;
    for (const auto& [id, area] : ParkManager::_pAreaLookup()) {
        // One creature that can still be improved settles the answer, so the search stops there
        // and no list is built.
        if (area &&
            std::ranges::any_of(area->_pAreaItems(), [this](const auto& item) { return IsPossibleReward(item); }))
            return false;
    }
    return true;
}

bool ResearchManager::IsPossibleReward(const Handle<AreaItemBase>& item) const
{
    const Handle<AreaItemData> data = item->_pRuntimeData();
    // The item and its area must exist, while missing data is tested first and simply rules the
    // item out. Creatures of other parks or of locked areas do not count, even when their research
    // is unfinished.
    return data && data->_pIsResearchable() && CanResearchRaise(*item) && item->_pArea()->_pIsUnlocked() &&
           data->_pPark() == GameController::_pCurrentPark();
}

bool ResearchManager::CanGiveResearchPoints(int numPoints) const
{
    const Handle<ResearchData> data = GameData::_pResearchData();
    if (!_isInitialised || !data || data->_researchLevelUpPoints.empty())
        return false;
    return std::ranges::any_of(GetPossibleRewards(), [&](Handle<AreaItemData> item) {
        const int* points = _researchPointData.Find(item->ID);
        // One discovered creature with enough room suffices. If the last table entry is 40, a
        // creature at 35 can take 5 points but not 6. The sum is formed in 64 bits so that it
        // cannot overflow.
        return points && int64_t{*points} + numPoints <= data->_researchLevelUpPoints.back();
    });
}

bool ResearchManager::TryGetReward(Handle<AreaItemData>& rewardItem, bool ignoreUndiscovered) const
{
    // Emptied first, so the caller does not find an earlier item after a failure.
    rewardItem = {};
    if (!GameData::_pResearchData())
        return false;

    std::vector<Handle<AreaItemData>> candidates = GetPossibleRewards();
    // Removed before the draw, so undiscovered creatures take no share of the weights.
    if (ignoreUndiscovered)
        std::erase_if(candidates, [this](Handle<AreaItemData> item) { return !IsResearched(item->ID); });
    if (candidates.empty())
        return false;

    Extensions::Shuffle(candidates);
    RandomWeightedOnProbability<Handle<AreaItemData>> draw;
    for (const Handle<AreaItemData>& item : candidates)
        draw.AddEntry(item, item->_pResearchableChance());
    rewardItem = draw.GetRandom();
    // The draw itself may yield nothing, so success depends on its result and not on there having
    // been candidates.
    return static_cast<bool>(rewardItem);
}

bool ResearchManager::TryGetNewDiscoveredFishReward(Handle<AreaItemData>& item) const
{
    item = {};
    if (!_isInitialised)
        return false;
    // Takes the first match in area order, not a random one, so repeated calls give the same
    // creature until it is discovered or ceases to be a possible reward.
    for (const Handle<AreaItemData>& candidate : GetPossibleRewards()) {
        if (!IsResearched(candidate->ID)) {
            item = candidate;
            return true;
        }
    }
    return false;
}

void ResearchManager::GetAllResearchableItems(std::vector<Handle<AreaItemBase>>& items)
{
    // Whatever the caller had in the list is dropped. Locked areas and creatures not yet placed
    // are included, and callers filter them as they need.
    items.clear();
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        for (const Handle<AreaItemBase>& item : area->_pAreaItems()) {
            if (item->_pRuntimeData() && item->_pRuntimeData()->_pIsResearchable())
                items.push_back(item);
        }
    }
}

std::vector<Handle<AreaItemData>> ResearchManager::GetPossibleRewards() const
{
    std::vector<Handle<AreaItemBase>> items;
    GetAllResearchableItems(items);

    std::vector<Handle<AreaItemData>> rewards;
    for (const Handle<AreaItemBase>& item : items) {
        if (IsPossibleReward(item))
            rewards.push_back(item->_pRuntimeData());
    }
    return rewards;
}

// A creature that came with its tank counts as discovered.
void ResearchManager::AddOwnedCreatures()
{
    std::vector<Handle<AreaItemBase>> items;
    GetAllResearchableItems(items);
    for (const Handle<AreaItemBase>& item : items) {
        if (item->_pIsUnlocked() && item->_pArea()->_pIsUnlocked()) {
            // Does not overwrite: a stored level of 3 stays 3 even if the item reports another. An
            // entry is added only where the save has none.
            _researchLevelData.emplace(item->_pRuntimeData()->ID, item->_pLevel());
            _researchPointData.emplace(item->_pRuntimeData()->ID, 0);
        }
    }
}

void ResearchManager::PlaceDiscoveredCreatures() const
{
    std::vector<Handle<AreaItemBase>> items;
    GetAllResearchableItems(items);
    for (const Handle<AreaItemBase>& item : items) {
        // A level above 0 in a tank that is still locked means discovered but not yet placed. A
        // creature with points but no level is left alone.
        if (!item->_pIsUnlocked() && item->_pArea()->_pIsUnlocked() &&
            GetResearchLevelById(item->_pRuntimeData()->ID) > 0)
            item->Purchase();
    }
}

void ResearchManager::ActivateResearchBoost()
{
    const Handle<IAPData> products = GameData::_pIapData();
    Handle<IAPBase> product;
    const bool isFound = products && products->TryGetIAP(EIAPInternalID::ADVANCED_RESEARCH, product);
    // Without the product data or this product the boost falls back to 0 and does not keep an
    // earlier value.
    _researchBoost = isFound ? Math::ToInt(product->_pAmount()) : 0;
}

} // namespace Velmor
