/*
 * Gives out the seats of a stand by counting through a list that is shuffled once, so seats fill
 * in a random order without a search. The count goes back to 0 when a show starts.
 */
#include "game/park/areas/scenery/StarShowStand.h"

#include "engine/core/Extensions.h"
#include "game/park/areas/items/AreaItemBase.h"

namespace Velmor {

void StarShowStand::Describe(Type<StarShowStand>& type)
{
    type.Field("_areaItem", &StarShowStand::_areaItem);
    type.Field("_unlockLevel", &StarShowStand::_unlockLevel);
    type.Field("_enterPoint", &StarShowStand::_enterPoint);
    type.Field("_seatPoints", &StarShowStand::_seatPoints);
}

void StarShowStand::Created()
{
    Extensions::Shuffle(_seatPoints);
}

bool StarShowStand::TryGetFreeSeat(Handle<SceneObject>& seatPoint, Handle<SceneObject>& enterPoint)
{
    seatPoint = enterPoint = {};
    const bool isOpen = _areaItem && _areaItem->_pIsUnlocked() && _areaItem->_pLevel() >= _unlockLevel;
    // With three seats the count runs from 0 to 3, and at 3 the stand is full. Both results are
    // then still empty.
    if (!isOpen || _numAllocatedSeats == _seatPoints.size())
        return false;

    seatPoint = _seatPoints[_numAllocatedSeats++];
    enterPoint = _enterPoint;
    return true;
}

} // namespace Velmor
