/*
 * Links an area to the ride on the same object, each looking up the other at creation. A visitor
 * who has finished queuing goes from the area to the ride, which starts the riding behaviour.
 */
#include "game/park/areas/rides/AreaAttraction.h"

#include "game/park/areas/rides/AttractionSimulator.h"
#include "game/park/visitors/Character.h"

namespace Velmor {

void AreaAttraction::Created()
{
    Area::Created();
    _attraction = GetComponent<AttractionBase>();
}

void AreaAttraction::OnCharacterFinishQueuing(Handle<Character> visitor)
{
    if (_attraction)
        _attraction->OnCharacterFinishQueuing(visitor);
}

void AttractionBase::Created()
{
    _areaAttraction = GetComponent<AreaAttraction>();
}

void AttractionBase::OnCharacterFinishQueuing(Handle<Character> visitor)
{
    // The cast gives null for a ride that is not an AttractionSimulator.
    visitor->StartBehaviour(EBehaviour::RIDE_ATTRACTION, {.ride = dynamic_cast<AttractionSimulator*>(this)});
}

} // namespace Velmor
