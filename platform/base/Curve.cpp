/*
 * Both Evaluate methods search for the first key later than the given time, hold the end keys
 * outside the range, and otherwise blend that key with the one before it. The search relies on
 * keys being in order of time.
 */
#include "platform/base/Curve.h"

#include <algorithm>

namespace Platform {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    return {{Key{startTime, startValue}, Key{endTime, endValue}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    return {{Key{startTime, startValue, 0.f, 0.f}, Key{endTime, endValue, 0.f, 0.f}}};
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Strictly later than the time, so the segment's length is above 0 even where keys share a
    // time; of those, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    // A straight line, bent by how far each tangent departs from it: a cubic Hermite segment.
    const Key& from = next[-1];
    const float length = next->time - from.time;
    const float slope = (next->value - from.value) / length;
    const float t = (time - from.time) / length;
    // Without tangents this is 0 and the line stays straight. EaseInOut from 0 to 1 over one
    // second has slope 1 and flat tangents: at t = 0.25 the bend is -0.5 and the value 0.25 - 0.5
    // * 0.1875 = 0.156.
    const float bend =
        (from.outTangent.value_or(slope) - slope) * (1 - t) - (next->inTangent.value_or(slope) - slope) * t;
    return Math::Lerp(from.value, next->value, t) + bend * t * (1 - t) * length;
}

Color Gradient::Evaluate(float time) const
{
    if (keys.empty())
        return Color::White;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().color;
    if (next == keys.end())
        return keys.back().color;
    return Math::Lerp(next[-1].color, next->color, Math::InverseLerp(next[-1].time, next->time, time));
}

} // namespace Platform
