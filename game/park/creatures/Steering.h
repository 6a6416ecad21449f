#pragma once

#include "game/Prelude.h"

/// One frame of swimming.
namespace Velmor::Steering {

inline void MoveForward(SceneObject& body, float speed)
{
    body.SetPosition(body.Position() + body.Forward() * (speed * Clock::DeltaTime()));
}

/// `rate` is the share of the remaining turn that a second would take.
inline void TurnTowards(SceneObject& body, Vec3 point, float rate)
{
    const Quat facing = Math::LookRotation(point - body.Position());
    body.SetRotation(Math::Slerp(body.Rotation(), facing, rate * Clock::DeltaTime()));
}

} // namespace Velmor::Steering
