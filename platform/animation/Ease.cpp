#include "platform/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// A fall and three ever lower hops.
float Bounce(float t)
{
    const float time = t * 2.75f;
    if (time < 1)
        return time * time;
    const float halfWidth = time < 2 ? 0.5f : time < 2.5f ? 0.25f : 0.125f;
    const float fromTop = time - (3 - 3 * halfWidth);
    return 1 - halfWidth * halfWidth + fromTop * fromTop;
}

/// The "in" form of each family of shapes, in the order of EEase. The other two forms are its reflections.
constexpr float (*FAMILIES[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * (2.7f * t - 1.7f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f); },
    [](float t) { return 1 - Bounce(1 - t); },
};

} // namespace

float Eased(EEase ease, float progress)
{
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    if (ease == EEase::LINEAR)
        return progress;

    const int index = static_cast<int>(ease) - static_cast<int>(EEase::IN_SINE);
    const auto in = FAMILIES[index / 3];
    switch (index % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace Platform
