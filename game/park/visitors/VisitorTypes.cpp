/*
 * Registers the visitor, its spawner and the behaviour pool with the type system in one call.
 */
#include "game/park/visitors/VisitorTypes.h"

#include "game/park/visitors/Character.h"
#include "game/park/visitors/VisitorSpawner.h"
#include "game/park/visitors/behaviours/BehaviourPool.h"

namespace Velmor {

void RegisterVisitorTypes()
{
    Types::Register<Character, VisitorSpawner, BehaviourPool>();
}

} // namespace Velmor
