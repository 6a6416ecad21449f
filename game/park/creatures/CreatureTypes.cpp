/*
 * Registers the scene components of the park's creatures with the type system, from fish and squid
 * to the roam network and the dolphin show.
 */
#include "game/park/creatures/CreatureTypes.h"

#include "game/park/creatures/Animal.h"
#include "game/park/creatures/CreaturePointMover.h"
#include "game/park/creatures/Dolphin.h"
#include "game/park/creatures/Fish.h"
#include "game/park/creatures/RoamManager.h"
#include "game/park/creatures/SquidInScene.h"

namespace Velmor {

void RegisterCreatureTypes()
{
    Types::Register<Fish, Animal, Bird, Frog, SquidInScene, CreatureMovePointManager>();
    Types::Register<RoamManager, RoamArea, RoamConnection, FishSwimBounds>();
    // DolphinTrigger is abstract, so the three triggers derived from it are listed instead.
    Types::Register<Dolphin, DolphinPath, DolphinSpeedMod, DolphinSpinner, DolphinSplash>();
}

} // namespace Velmor
