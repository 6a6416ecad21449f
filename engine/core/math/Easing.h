#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Math.h"

/// Interpolation along easing curves. Numbers and vectors overshoot and extrapolate; colours and rotations do not.
namespace BrellowEngine::Easing {

enum class EaseType {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCircle,
    EaseOutCircle,
    EaseInOutCircle,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
};

enum class FadeType { None, In, Out, InOut };

float Ease(EaseType easing, float time, float duration, float start, float end);
Vec2 Ease(EaseType easing, float time, float duration, Vec2 start, Vec2 end);
Vec3 Ease(EaseType easing, float time, float duration, Vec3 start, Vec3 end);
Vec4 Ease(EaseType easing, float time, float duration, Vec4 start, Vec4 end);
Color Ease(EaseType easing, float time, float duration, Color start, Color end);
Quat Ease(EaseType easing, float time, float duration, Quat start, Quat end);

/// Rises to `max` and falls back `cycles` times within `duration`. Without a duration or a cycle it stays at `start`.
float Wave(EaseType easing, float time, float duration, float start, float max, int cycles, FadeType fade);
Vec2 Wave(EaseType easing, float time, float duration, Vec2 start, Vec2 max, int cycles, FadeType fade);
Vec3 Wave(EaseType easing, float time, float duration, Vec3 start, Vec3 max, int cycles, FadeType fade);
Vec4 Wave(EaseType easing, float time, float duration, Vec4 start, Vec4 max, int cycles, FadeType fade);
Color Wave(EaseType easing, float time, float duration, Color start, Color max, int cycles, FadeType fade);

float FadeMultiplier(FadeType fade, float time, float duration);

} // namespace BrellowEngine::Easing
