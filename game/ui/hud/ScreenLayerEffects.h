#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "engine/ui/screens/ScreenBase.h"
#include "game/GameDefines.h"
#include "game/Prelude.h"

namespace Velmor {

/// The HUD's layer of coins and gems that fly to the counters.
class ScreenLayerEffects : public ScreenBaseT<ScreenLayerEffects> {
public:
    static void Describe(Type<ScreenLayerEffects>& type);

    /// Positions are in the UI's world units. Every mover calls `onComplete` as it arrives.
    void CreateCurrencyMovers(int numMovers, Vec3 start, Vec3 end, ECurrencyType currency, float speed = 1,
                              float moveXOffset = 0.25f, Callback<> onComplete = {});
    void ReturnToRewardCurrencyPool(Handle<SceneObject> obj, ECurrencyType currency);

private:
    void OnRegisterScreen() override;
    Handle<PrefabPool> PoolOf(ECurrencyType currency) const;

    Handle<SceneObject> _moverRoot;
    Handle<PrefabPool> _rewardMoneyPool;
    Handle<PrefabPool> _rewardGemPool;
};

} // namespace Velmor
