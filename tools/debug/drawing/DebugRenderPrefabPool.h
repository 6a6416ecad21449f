#pragma once

#include "engine/lifecycle/pools/OnDemandPrefabPool.h"

namespace BrellowEngine {

/// A pool whose objects show for one frame: it takes them all back once the frame is drawn.
template <class PoolType, class PrefabType>
class DebugRenderPrefabPool : public OnDemandPrefabPool<PoolType, PrefabType> {
protected:
    void Enabled() override { this->StartRoutine(EndOfFrameChecker()); }

private:
    Routine EndOfFrameChecker()
    {
        while (this->IsActiveAndEnabled()) {
            co_await EndOfFrame();
            if (this->_pIsInitialised())
                this->ReturnAllToPool();
        }
    }
};

} // namespace BrellowEngine
