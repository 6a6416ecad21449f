#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Curve.h"

namespace BrellowEngine {

/// Spins its object about the direction that it faces.
class UIRotator : public Component {
public:
    static void Describe(Type<UIRotator>& type);

private:
    void Tick() override;

    /// Degrees a second.
    float _speed = 0;
};

/// Drifts its object along while a curve scales it, and then starts over.
class SimpleMover : public Component {
public:
    static void Describe(Type<SimpleMover>& type);

    Vec3 forward = Math::Forward;
    /// From the progress of a round to a scale.
    Curve curve;
    float MoveTime = 10;
    /// Distance in each frame, however long that takes.
    float speed = 0.07f;
    /// Up to this many seconds are added to `MoveTime`.
    float RandomFactorScale = 0;

private:
    void Started() override;
    void Tick() override;

    float rnd = 0;
    Vec3 startPos;
    float curTime = 0;
};

} // namespace BrellowEngine
