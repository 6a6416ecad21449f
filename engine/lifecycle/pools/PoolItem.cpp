/*
 * Returns its object through the game's hook, on disabling or once `_lifeTime` has passed, as
 * `_poolReturn` says.
 */
#include "engine/lifecycle/pools/PoolItem.h"

#include "engine/lifecycle/LifecycleHooks.h"

namespace BrellowEngine {

void PoolItem::Describe(Type<PoolItem>& type)
{
    type.Field("_poolReturn", &PoolItem::_poolReturn);
    type.Field("_lifeTime", &PoolItem::_lifeTime);
    type.Method("ReturnToPool", &PoolItem::ReturnToPool);
}

void PoolItem::ReturnToPool()
{
    // Without a hook the object stays out.
    if (LifecycleHooks::returnToGamePool)
        LifecycleHooks::returnToGamePool(&Owner());
}

void PoolItem::Tick()
{
    if (_poolReturn != EPoolReturn::LIFE_TIME)
        return;
    // Allocation resets the timer, so it measures one use.
    _timer += Clock::DeltaTime();
    if (_timer >= _lifeTime)
        ReturnToPool();
}

void PoolItem::Disabled()
{
    if (_poolReturn == EPoolReturn::ON_DISABLE)
        ReturnToPool();
}

} // namespace BrellowEngine
