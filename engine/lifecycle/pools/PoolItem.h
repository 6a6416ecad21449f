#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"

namespace BrellowEngine {

/// Gives its object back to the game's pools when it is disabled, or when its time is up.
class PoolItem : public Component, public PrefabPool::IPoolCallbacks {
public:
    enum class EPoolReturn { ON_DISABLE, MANUAL, LIFE_TIME };

    static void Describe(Type<PoolItem>& type);

    void ReturnToPool();
    void OnAllocatedFromPool() override { _timer = 0; }

    EPoolReturn _poolReturn = EPoolReturn::ON_DISABLE;
    /// Seconds of game time.
    float _lifeTime = 0;

protected:
    void Tick() override;
    void Disabled() override;

private:
    float _timer = 0;
};

} // namespace BrellowEngine
