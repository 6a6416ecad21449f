/*
 * Computes eased values between a start and an end, and waves that swing between the two. Ease
 * turns time into a progress fraction with CalculateTime and interpolates by it. Wave first folds
 * the time of a repeating, optionally fading wave into one rising stretch and then uses the same
 * Ease. The fraction runs from 0 to 1 over the duration, but the back and elastic curves leave
 * that range on the way.
 */
#include "engine/core/math/Easing.h"

namespace BrellowEngine::Easing {

namespace {

using Math::Approximately;
using Math::Pi;

constexpr float ELASTIC_PERIOD = 0.3f;
// Applied to a variable that runs from -1 to 1, so one swing takes 0.225 of the duration.
constexpr float ELASTIC_IN_OUT_PERIOD = 0.45f;
// Makes the curve in Back dip to about -0.1, near t = 0.42.
constexpr float BACK_OVERSHOOT = 1.70158f;
// Larger because the in-out form halves the curve: Back dips to about -0.2 here, which again
// leaves -0.1.
constexpr float BACK_IN_OUT_OVERSHOOT = 2.5949094f;

/// The height of the unit circle at x, and 0 beside it.
float Circle(float x)
{
    // Without the max, a time slightly out of range would take the root of a negative number and
    // give NaN.
    return std::sqrt(std::max(1 - x * x, 0.f));
}

float Oscillation(float u, float duration, float periodFraction)
{
    const float period = periodFraction * duration;
    // The duration cancels out. The shift by a quarter period makes the sine -1 at u = 0, which is
    // what lets the elastic curves meet their end values.
    return std::sin((u * duration - period * 0.25f) * (2 * Pi) / period);
}

float Back(float t, float overshoot)
{
    // Gives 0 at 0 and 1 at 1 for any overshoot, and is negative in between until t reaches
    // overshoot / (overshoot + 1).
    return t * t * ((overshoot + 1) * t - overshoot);
}

float EaseOutBounce(float time, float duration)
{
    const float t = time / duration;
    // Four pieces of one parabola, with low points at 0, 0.75, 0.9375 and 0.984375. Neighbouring
    // pieces meet at height 1, for example 7.5625 * 0.3636² = 1 at the first limit, so limits,
    // centres and heights can only be changed together.
    const auto arc = [t](float centre, float height) { return 7.5625f * (t - centre) * (t - centre) + height; };
    if (t < 0.36363637f)
        return arc(0, 0);
    if (t < 0.72727275f)
        return arc(0.54545456f, 0.75f);
    if (t < 0.90909094f)
        return arc(0.8181818f, 0.9375f);
    return arc(0.95454544f, 0.984375f);
}

float EaseInBounce(float time, float duration)
{
    // The outgoing bounce mirrored in both time and value.
    return 1 - EaseOutBounce(duration - time, duration);
}

// Duration must not be zero, as time is divided by it. Time is not clamped.
float CalculateTime(EaseType easing, float time, float duration)
{
    using enum EaseType;
    const float t = time / duration;
    // Runs from 0 to 2, so the in-out curves switch halves at 1. EaseInOut gives 0.125 at a
    // quarter of the time and 0.875 at three quarters.
    const float h = time / (duration * 0.5f);

    switch (easing) {
    case Linear: break;
    case EaseIn: return t * t;
    case EaseOut: return -t * (t - 2);
    case EaseInOut: return h < 1 ? 0.5f * h * h : -0.5f * ((h - 1) * (h - 3) - 1);
    case EaseInSine: return 1 - std::cos(t * (Pi / 2));
    case EaseOutSine: return std::sin(t * (Pi / 2));
    case EaseInOutSine: return -0.5f * (std::cos(t * Pi) - 1);
    // The formula alone would start at 2^-10, about 0.001, so the exact 0 is set by hand. The
    // other exponential and elastic curves pin their ends for the same reason.
    case EaseInExpo: return Approximately(time, 0) ? 0 : std::exp2(10 * (t - 1));
    case EaseOutExpo: return Approximately(time, duration) ? 1 : 1 - std::exp2(-10 * t);
    case EaseInOutExpo:
        if (Approximately(time, 0))
            return 0;
        if (Approximately(time, duration))
            return 1;
        return h < 1 ? 0.5f * std::exp2(10 * (h - 1)) : 0.5f * (2 - std::exp2(-10 * (h - 1)));
    case EaseInCircle: return 1 - Circle(t);
    case EaseOutCircle: return Circle(t - 1);
    case EaseInOutCircle: return h < 1 ? -0.5f * (Circle(h) - 1) : 0.5f * (Circle(h - 2) + 1);
    case EaseInElastic:
        if (Approximately(time, 0))
            return 0;
        return Approximately(t, 1) ? 1 : -std::exp2(10 * (t - 1)) * Oscillation(t - 1, duration, ELASTIC_PERIOD);
    case EaseOutElastic:
        if (Approximately(time, 0))
            return 0;
        return Approximately(t, 1) ? 1 : std::exp2(-10 * t) * Oscillation(t, duration, ELASTIC_PERIOD) + 1;
    case EaseInOutElastic: {
        if (Approximately(time, 0))
            return 0;
        if (Approximately(h, 2))
            return 1;
        const float u = h - 1;
        const float swing = 0.5f * std::exp2(-10 * std::abs(u)) * Oscillation(u, duration, ELASTIC_IN_OUT_PERIOD);
        // Both sides give 0.5 at u = 0, where swing is -0.5, so the halves join without a jump.
        return u < 0 ? -swing : swing + 1;
    }
    case EaseInBack: return Back(t, BACK_OVERSHOOT);
    case EaseOutBack: return 1 - Back(1 - t, BACK_OVERSHOOT);
    case EaseInOutBack:
        return h < 1 ? 0.5f * Back(h, BACK_IN_OUT_OVERSHOOT) : 1 - 0.5f * Back(2 - h, BACK_IN_OUT_OVERSHOOT);
    // The qualifier is needed because using enum brings in an enumerator of the same name, which
    // hides the function.
    case EaseInBounce: return Easing::EaseInBounce(time, duration);
    case EaseOutBounce: return Easing::EaseOutBounce(time, duration);
    case EaseInOutBounce:
        // Each half plays a full bounce at double speed and half height, and they meet at 0.5.
        return time < duration * 0.5f ? 0.5f * Easing::EaseInBounce(2 * time, duration)
                                      : 0.5f * Easing::EaseOutBounce(2 * time - duration, duration) + 0.5f;
    }
    return t;
}

/// Folds a time within the whole wave into the rising half of one cycle. The fade scales the time, not the value.
void WaveTransformTime(float& time, float& duration, int cycles, FadeType fade)
{
    // Must come first: the fade depends on the position in the whole wave, and both variables are
    // overwritten below.
    const float envelope = FadeMultiplier(fade, time, duration);
    const float period = duration / static_cast<float>(cycles);
    if (time >= period)
        time = std::fmod(time, period);
    duration = period * 0.5f;
    // The second half of a cycle runs backwards. With duration 4 and 2 cycles, times 2.5 and 3.5
    // both become 0.5 of a new duration of 1, before the fade.
    time = envelope * (time > duration ? period - time : time);
}

template <class T>
T WaveOf(EaseType easing, float time, float duration, T start, T max, int cycles, FadeType fade)
{
    // Guards the divisions by duration and cycles that follow.
    if (duration <= 0 || cycles < 1)
        return start;
    WaveTransformTime(time, duration, cycles, fade);
    // The type T selects the overload of Ease, so a wave interpolates just as a plain ease of that
    // type does.
    return Ease(easing, time, duration, start, max);
}

} // namespace

float Ease(EaseType easing, float time, float duration, float start, float end)
{
    // Time beyond the duration carries on past the end: Linear at time 3 of 2 lands half the span
    // beyond it.
    return Math::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vec2 Ease(EaseType easing, float time, float duration, Vec2 start, Vec2 end)
{
    return Math::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vec3 Ease(EaseType easing, float time, float duration, Vec3 start, Vec3 end)
{
    return Math::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vec4 Ease(EaseType easing, float time, float duration, Vec4 start, Vec4 end)
{
    return Math::LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Color Ease(EaseType easing, float time, float duration, Color start, Color end)
{
    // Uses Lerp where the vectors use LerpUnclamped.
    return Math::Lerp(start, end, CalculateTime(easing, time, duration));
}

Quat Ease(EaseType easing, float time, float duration, Quat start, Quat end)
{
    return Math::Slerp(start, end, CalculateTime(easing, time, duration));
}

float Wave(EaseType easing, float time, float duration, float start, float max, int cycles, FadeType fade)
{
    return WaveOf(easing, time, duration, start, max, cycles, fade);
}

Vec2 Wave(EaseType easing, float time, float duration, Vec2 start, Vec2 max, int cycles, FadeType fade)
{
    return WaveOf(easing, time, duration, start, max, cycles, fade);
}

Vec3 Wave(EaseType easing, float time, float duration, Vec3 start, Vec3 max, int cycles, FadeType fade)
{
    return WaveOf(easing, time, duration, start, max, cycles, fade);
}

Vec4 Wave(EaseType easing, float time, float duration, Vec4 start, Vec4 max, int cycles, FadeType fade)
{
    return WaveOf(easing, time, duration, start, max, cycles, fade);
}

Color Wave(EaseType easing, float time, float duration, Color start, Color max, int cycles, FadeType fade)
{
    return WaveOf(easing, time, duration, start, max, cycles, fade);
}

float FadeMultiplier(FadeType fade, float time, float duration)
{
    switch (fade) {
    case FadeType::In: return time / duration;
    case FadeType::Out: return 1 - time / duration;
    // Rises to 1 at the middle and falls again: for a duration of 4, times 1 and 3 both give 0.5.
    case FadeType::InOut: return 2 * time < duration ? 2 * time / duration : 2 - 2 * time / duration;
    default: return 1;
    }
}

} // namespace BrellowEngine::Easing
