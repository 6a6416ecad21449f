/*
 * Turns the park's schedule events into the show of one area. Created finds the area above it and
 * listens to the ParkManager events; each event is then checked against that area, and a match
 * leads to BeginSequence or EndSequence, which subclasses override.
 */
#include "game/park/shows/ParkEventHandlerBase.h"

#include "game/park/areas/Area.h"
#include "game/park/hub/ParkManager.h"
#include "game/ui/hud/HudGameTime.h"

namespace Velmor {

void ParkEventHandlerBase::Describe(Type<ParkEventHandlerBase>& type)
{
    type.Field("_attractionRange", &ParkEventHandlerBase::_attractionRange);
}

void ParkEventHandlerBase::Created()
{
    _area = GetComponentInParents<Area>();
    ParkManager::_OnScheduleEventStart.Add(this, &ParkEventHandlerBase::OnScheduleEventStart);
    ParkManager::_OnScheduleEventEnd.Add(this, &ParkEventHandlerBase::OnScheduleEventEnd);
}

bool ParkEventHandlerBase::IsCharacterInRange(Vec3 characterPosition) const
{
    // Both sides are squared, which spares a square root: with a range of 40, an offset of (24, 0,
    // 32) gives 1600 <= 1600 and still counts as near.
    return Math::SqrLength(characterPosition - Owner().Position()) <= _attractionRange * _attractionRange;
}

bool ParkEventHandlerBase::IsOwnEvent(const ScheduledParkEvent& parkEvent) const
{
    // A handler outside an area, or in one still locked, owns no event and so starts no sequence.
    return _area && _area->_pIsUnlocked() && parkEvent._area && parkEvent._area->ID == _area->_pId();
}

void ParkEventHandlerBase::OnScheduleEventStart(const ScheduledParkEvent& parkEvent)
{
    if (!IsOwnEvent(parkEvent))
        return;
    if (const Handle<HudGameTime> clock = HudGameTime::_pInstance())
        clock->OnParkEventStart(parkEvent.GetTitle());
    ParkManager::OnParkEventStart(this);
    BeginSequence();
}

void ParkEventHandlerBase::OnScheduleEventEnd(const ScheduledParkEvent& parkEvent)
{
    if (IsOwnEvent(parkEvent))
        EndSequence();
}

} // namespace Velmor
