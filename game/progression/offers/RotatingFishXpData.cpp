/*
 * Offers pools of area items, grouped by park, and picks one item from a pool at random. GetPool
 * finds a pool of the current park by index, and its GetRandomItem then chooses among the items
 * that can still be raised.
 */
#include "game/progression/offers/RotatingFishXpData.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "game/park/areas/Area.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"

namespace Velmor {

void RotatingFishXpData::Pool::Describe(Type<Pool>& type)
{
    type.Field("_xp", &Pool::_xp);
    type.Field("_gemCost", &Pool::_gemCost);
    type.Field("_poolItems", &Pool::_poolItems);
}

void RotatingFishXpData::PoolData::Describe(Type<PoolData>& type)
{
    type.Field("_park", &PoolData::_park);
    type.Field("_pools", &PoolData::_pools);
}

void RotatingFishXpData::Describe(Type<RotatingFishXpData>& type)
{
    type.Field("_poolData", &RotatingFishXpData::_poolData);
}

// Items in unlocked areas take precedence, and the rest serve only if there are none. Of five
// items with two fully raised and one of the other three in an open area, that one is always
// picked. Without a research manager, every item found in the park qualifies.
Handle<AreaItemData> RotatingFishXpData::Pool::GetRandomItem() const
{
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    std::vector<Handle<AreaItemData>> incomplete;
    std::vector<Handle<AreaItemData>> inOpenAreas;
    for (const Handle<AreaItemData>& data : _poolItems) {
        const Handle<AreaItemBase> item = data ? ParkManager::GetAreaItemById(data->ID) : nullptr;
        if (!item || (research && !research->CanResearchRaise(*item)))
            continue;
        incomplete.push_back(data);
        if (item->_pArea()->_pIsUnlocked())
            inOpenAreas.push_back(data);
    }
    return CollectionExtensions::GetRandom(inOpenAreas.empty() ? incomplete : inOpenAreas);
}

// Null for a park without a row or an index out of range: with three pools, 0 to 2 are valid. The
// pointer leads into _poolData, so it holds only while that list is unchanged.
const RotatingFishXpData::Pool* RotatingFishXpData::GetPool(int poolIndex) const
{
    const auto row = std::ranges::find(_poolData, GameController::_pCurrentPark(), &PoolData::_park);
    if (row == _poolData.end() || poolIndex < 0 || poolIndex >= std::ssize(row->_pools))
        return nullptr;
    return &row->_pools[poolIndex];
}

} // namespace Velmor
