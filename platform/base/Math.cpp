/*
 * Vector, angle and rotation arithmetic on top of glm, in functions that share no state. Degrees
 * become radians just before glm needs them. The rotation builders lean on one another when a
 * direction vanishes: `LookRotation` hands over to `FromToRotation`, which ends in `AngleAxis`.
 * `Normalize` gives exactly zero for a vector that is too short, which is why plain comparisons
 * with `Zero` are enough to catch it.
 */
#include "platform/base/Math.h"

#include <algorithm>

namespace Platform::Math {
namespace {

template <class V>
V MoveVectorTowards(V current, V target, float maxStep)
{
    const float distance = Distance(current, target);
    // Zero distance is tested by itself because a negative `maxStep`, which moves away from the
    // target, would otherwise lead to 0 / 0.
    return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

template <class V>
V ClampVectorLength(V v, float maxLength)
{
    return SqrLength(v) > maxLength * maxLength ? Normalize(v) * maxLength : v;
}

Vec3 AnyPerpendicular(Vec3 direction)
{
    // Crossing with a nearly parallel axis would leave almost nothing to normalize, so Up takes
    // over once the direction leans far towards x.
    return Normalize(glm::cross(direction, std::abs(direction.x) < 0.9f ? Right : Up));
}

} // namespace

double Round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Doubles beyond 2^53, about 9e15, are whole numbers and have no decimals to round. Halves go
    // to even: 0.125 to 2 decimals is 12.5, then 12, then 0.12.
    return std::abs(value) < 1e16 ? Round(value * scale) / scale : value;
}

bool Approximately(float a, float b)
{
    // Near zero the tolerance is a few of the smallest normal floats, as denormals may be flushed to zero.
    constexpr float NEAR_ZERO = 8 * std::numeric_limits<float>::min();
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), NEAR_ZERO);
    // The equality test is what accepts two equal infinities, as their difference is NaN.
    return a == b || std::abs(b - a) < tolerance;
}

bool Approximately(Vec3 a, Vec3 b)
{
    return SqrLength(b - a) < 1e-10f;
}

float Repeat(float value, float length)
{
    // `floor` brings negative values up into the range: -30 in 360 is -30 + 360 = 330. The clamp
    // catches results that rounding pushes just outside.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length)
{
    // A wave of period 2 * length: for 5 and length 3, `Repeat` gives 5 and the result is 3 - |5 -
    // 3| = 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Quat Lerp(Quat a, Quat b, float t)
{
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so `b` is flipped when needed to blend
    // along the shorter way.
    return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

float LerpAngle(float a, float b, float t)
{
    // The result is not wrapped: from 350 to 10 it ends at 370.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

Quat Slerp(Quat a, Quat b, float t)
{
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep)
{
    return MoveVectorTowards(current, target, maxStep);
}

Vec2 ClampLength(Vec2 v, float maxLength)
{
    return ClampVectorLength(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength)
{
    return ClampVectorLength(v, maxLength);
}

float Angle(Vec3 a, Vec3 b)
{
    if (SqrLength(a) == 0 || SqrLength(b) == 0)
        return 0;
    // Both arguments carry the same factor, the product of the lengths, so the vectors need not be
    // normalized. Unlike an arc cosine this stays precise near 0 and 180.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * RadToDeg;
}

float Angle(Quat a, Quat b)
{
    const Quat turn = glm::conjugate(a) * b;
    // The absolute value of w picks the shorter of the two equal turns, so the result is at most
    // 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quat Euler(Vec3 degrees)
{
    const Vec3 radians = degrees * DegToRad;
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);

    // `level` is never negative, so x stays within -90 and 90 before wrapping, and other angles
    // may come back than went into `Euler`: (100, 0, 0) returns as (80, 180, 180).
    Vec3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, y and z turn about the same axis: all of it goes to y.
    if (level < 1e-4f)
        angles = {angles.x, std::atan2(-right.z, right.x), 0};

    const auto wrapped = [](float radians) {
        const float degrees = radians * RadToDeg;
        // Tiny negative angles snap to 0, as adding 360 to them could round to 360 itself; -90
        // becomes 270.
        return degrees < -1e-4f ? degrees + 360 : std::max(0.f, degrees);
    };
    return {wrapped(angles.x), wrapped(angles.y), wrapped(angles.z)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    axis = Normalize(axis);
    return axis == Zero ? Identity : glm::angleAxis(degrees * DegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalize(forward);
    if (forward == Zero)
        return Identity;
    // Nothing is left of this product when `up` is parallel to `forward`. Otherwise `up` need not
    // be perpendicular, since the matrix below gets a recomputed one.
    const Vec3 right = Normalize(glm::cross(up, forward));
    if (right == Zero)
        return FromToRotation(Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    from = Normalize(from);
    to = Normalize(to);
    const Vec3 axis = Normalize(glm::cross(from, to));
    // Without an axis the directions are equal or opposite. For opposite ones the turn is 180
    // degrees, and any perpendicular axis will do.
    return AngleAxis(Angle(from, to), axis == Zero ? AnyPerpendicular(from) : axis);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // glm takes columns: each rotated axis is scaled by its own factor, and the position comes
    // last.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Platform::Math
