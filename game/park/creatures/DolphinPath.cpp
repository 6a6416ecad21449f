/*
 * Describes the marks of a show's path and implements the trigger volumes that affect dolphins.
 * The trigger base class listens for colliders that enter, picks out performing dolphins and hands
 * them to Affect, where each subclass makes one call on the dolphin. Marks are plain data, which
 * the dolphin checks itself as it swims its laps.
 */
#include "game/park/creatures/DolphinPath.h"

#include "game/park/creatures/Dolphin.h"
#include "platform/animation/Path.h"
#include "platform/physics/Collider.h"

namespace Velmor {

void DolphinPath::PathMod::Describe(Type<PathMod>& type)
{
    type.Field("_distanceAlongPath", &PathMod::_distanceAlongPath);
}

void DolphinPath::PathModSpeed::Describe(Type<PathModSpeed>& type)
{
    // Listed again here because this Describe does not call the one of PathMod.
    type.Field("_distanceAlongPath", &PathModSpeed::_distanceAlongPath);
    type.Field("_speed", &PathModSpeed::_speed);
}

void DolphinPath::Describe(Type<DolphinPath>& type)
{
    type.Field("_path", &DolphinPath::_path);
    type.Field("_speedMods", &DolphinPath::_speedMods);
    type.Field("_spinnerMods", &DolphinPath::_spinnerMods);
    type.Field("_splashMods", &DolphinPath::_splashMods);
}

void DolphinTrigger::Created()
{
    if (const Handle<Collider> volume = GetComponent<Collider>())
        volume->OnEntered.Add(this, &DolphinTrigger::OnEntered);
}

void DolphinTrigger::OnEntered(Handle<Collider> other)
{
    // The Dolphin must be on the same object as the collider. One that is resting or has been told
    // to stop passes through without effect.
    if (const Handle<Dolphin> dolphin = other->GetComponent<Dolphin>(); dolphin && dolphin->_pIsPerforming())
        Affect(*dolphin);
}

void DolphinSpeedMod::Describe(Type<DolphinSpeedMod>& type)
{
    type.Field("_speed", &DolphinSpeedMod::_speed);
}

void DolphinSpeedMod::Affect(Dolphin& dolphin) const
{
    dolphin.ModifySpeed(_speed);
}

void DolphinSpinner::Describe(Type<DolphinSpinner>& type)
{
    type.Field("_numSpins", &DolphinSpinner::_numSpins);
    type.Field("_speed", &DolphinSpinner::_speed);
}

void DolphinSpinner::Affect(Dolphin& dolphin) const
{
    dolphin.Spin(_numSpins, _speed);
}

void DolphinSplash::Affect(Dolphin& dolphin) const
{
    dolphin.PlaySplashPfx();
}

} // namespace Velmor
