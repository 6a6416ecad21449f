#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "game/GameDefines.h"
#include "game/Prelude.h"
#include "platform/ui/Box.h"

namespace Velmor {

/// A coin or gem that flies to its counter on the HUD, and then returns to the effects layer's pool.
class UIMover : public Component, public PrefabPool::IPoolCallbacks {
public:
    static constexpr float MAX_SPEED = 4;
    static constexpr float DEST_DIST_SQRD = 0.0001f;
    /// The last part of the way, over which it shrinks to nothing.
    static constexpr float SHRINK_SHARE = 0.3f;

    /// `speed` is the share of the way covered in a second, `moveXOffset` the sideways swing at half way.
    void Setup(Vec3 start, Vec3 end, ECurrencyType currency, float delay, float speed, float moveXOffset,
               Callback<> onComplete = {});

    void OnInstantiated(Handle<PrefabPool>) override { _rect = GetComponent<Box>(); }

private:
    void Tick() override;

    Handle<Box> _rect;
    float _delay = 0;
    float _speed = 0;
    Vec3 _start;
    Vec3 _end;
    float _moveXOffset = 0;
    /// From 0 to 1.
    float _moveDuration = 0;
    Callback<> _onComplete;
    ECurrencyType _currency = ECurrencyType::MONEY;
};

} // namespace Velmor
