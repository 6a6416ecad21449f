#pragma once

#include "game/Prelude.h"
#include "platform/base/Geometry.h"

namespace Platform {
class Drawable;
}

namespace Velmor {

/// Swims straight on, and turns back towards a fixed point whenever it leaves its limits. It takes no part in feedings.
class SquidInScene : public Component {
public:
    static void Describe(Type<SquidInScene>& type);

    void SetNewPositionTarget();
    void SetSwimLimits() {}
    void OnAreaItemUpgrade(int /*level*/) {}

private:
    static constexpr float DEFAULT_MOVE_SPEED = 5;

    void Enabled() override;
    void Tick() override;
    void Initialise();

    float _moveSpeedMin = DEFAULT_MOVE_SPEED;
    float _moveSpeedMax = DEFAULT_MOVE_SPEED;
    Color _color = Color::White;
    Color _glowColor;
    Handle<Drawable> _renderer;
    /// Both in the world.
    Bounds _swimLimits;
    Vec3 _positionTarget;

    float _speed = 0;
    float _timer = 0;
    bool _isInitialised = false;
};

} // namespace Velmor
