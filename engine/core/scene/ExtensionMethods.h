#pragma once

#include "engine/core/Prelude.h"

#include <variant>

namespace Platform {
class Animator;
}

namespace BrellowEngine::ExtensionMethods {

/// Keeps x alone.
inline Vec2 V2toV3(Vec2 targ)
{
    return {targ.x, 0};
}

bool HasParameter(Animator& targ, int paramHashId);
/// Converts the value to the parameter's own kind; a trigger fires whatever the value. Does nothing without an
/// animator.
void SetParameter(Handle<Animator> targ, int paramHashId, std::variant<bool, int, float, double> value = false);

} // namespace BrellowEngine::ExtensionMethods
