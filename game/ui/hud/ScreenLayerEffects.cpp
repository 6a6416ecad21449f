/*
 * Launches bursts of pooled coins and gems and takes them back. Registering the screen prepares
 * the pools; a burst then draws objects from its currency's pool and leaves the flight to their
 * `UIMover`. The way back picks the pool by the same lookup.
 */
#include "game/ui/hud/ScreenLayerEffects.h"

#include "game/GameDefines.h"
#include "game/ui/toolkit/UIMover.h"
#include "platform/base/Random.h"

namespace Velmor {

namespace {

constexpr float SECONDS_BETWEEN_MOVERS = 0.005f;
constexpr float SPEED_SPREAD = 0.2f;

} // namespace

void ScreenLayerEffects::Describe(Type<ScreenLayerEffects>& type)
{
    type.Base<ScreenBase>();
    type.Field("_moverRoot", &ScreenLayerEffects::_moverRoot);
    type.Field("_rewardMoneyPool", &ScreenLayerEffects::_rewardMoneyPool);
    type.Field("_rewardGemPool", &ScreenLayerEffects::_rewardGemPool);
}

void ScreenLayerEffects::OnRegisterScreen()
{
    ScreenBaseT::OnRegisterScreen();
    for (const Handle<PrefabPool>& pool : {_rewardMoneyPool, _rewardGemPool})
        if (pool)
            pool->Initialize();
}

void ScreenLayerEffects::CreateCurrencyMovers(int numMovers, Vec3 start, Vec3 end, ECurrencyType currency, float speed,
                                              float moveXOffset, Callback<> onComplete)
{
    const Handle<PrefabPool> pool = PoolOf(currency);
    for (int i = 0; pool && i < numMovers; ++i) {
        const Handle<SceneObject> object = pool->AllocateFromPool(start, Math::Euler(0, 0, 0), _moverRoot);
        // A pool that runs dry ends the burst early, and the movers already launched fly on.
        if (!object)
            return;
        object->SetLocalScale(Math::One);
        if (const Handle<UIMover> mover = object->GetComponent<UIMover>()) {
            // At the default speed of 1 the movers travel at 0.8 to 1.2, so they spread out on the
            // way.
            const float ownSpeed = Random::Range(speed - SPEED_SPREAD, speed + SPEED_SPREAD);
            // Starts are staggered: of 50 movers the first waits 0 seconds, the last 49 * 0.005 =
            // 0.245.
            mover->Setup(start, end, currency, static_cast<float>(i) * SECONDS_BETWEEN_MOVERS, ownSpeed,
                         Random::Range(-moveXOffset, moveXOffset), onComplete);
        }
    }
}

// `currency` must be the one the object was launched with, as it alone decides which pool receives
// it.
void ScreenLayerEffects::ReturnToRewardCurrencyPool(Handle<SceneObject> obj, ECurrencyType currency)
{
    if (const Handle<PrefabPool> pool = PoolOf(currency))
        pool->ReturnToPool(obj);
}

Handle<PrefabPool> ScreenLayerEffects::PoolOf(ECurrencyType currency) const
{
    if (currency == ECurrencyType::MONEY)
        return _rewardMoneyPool;
    // Other currencies have no pool, so both callers do nothing for them.
    return currency == ECurrencyType::GEMS ? _rewardGemPool : nullptr;
}

} // namespace Velmor
