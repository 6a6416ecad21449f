#pragma once

#include "platform/base/Color.h"

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Space is left-handed: x right, y up, z forward. Vectors start as zero; rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Angles are in degrees throughout.
namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 Zero{0, 0, 0};
inline constexpr Vec3 One{1, 1, 1};
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
inline constexpr Quat Identity{1, 0, 0, 0};

// Conversions to integers saturate, and NaN gives 0.

/// Cuts towards zero.
constexpr int ToInt(double value)
{
    return value != value       ? 0
           : value >= INT32_MAX ? INT32_MAX
           : value <= INT32_MIN ? INT32_MIN
                                : static_cast<int>(value);
}
constexpr int64_t ToLong(double value)
{
    return value != value     ? 0
           : value >= 0x1p63  ? INT64_MAX
           : value <= -0x1p63 ? INT64_MIN
                              : static_cast<int64_t>(value);
}
/// Halves go to the even neighbour.
inline float Round(float value)
{
    return std::nearbyint(value);
}
inline double Round(double value)
{
    return std::nearbyint(value);
}
double Round(double value, int decimals);
inline int RoundToInt(double value)
{
    return ToInt(Round(value));
}
inline int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

/// Unlike `std::clamp` it accepts bounds in the wrong order: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    return value < min ? min : value > max ? max : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value)
{
    return value > 1 ? 1 : value > 0 ? value : 0;
}
/// 1 for zero too.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.f : -1.f;
}
bool Approximately(float a, float b);
bool Approximately(Vec3 a, Vec3 b);
/// Wraps into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

template <class T>
constexpr T LerpUnclamped(T a, std::type_identity_t<T> b, float t)
{
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vec4 Lerp(Vec4 a, Vec4 b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}
constexpr Color Lerp(Color a, Color b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}
Quat Lerp(Quat a, Quat b, float t);
float LerpAngle(float a, float b, float t);
/// Where the value lies between a and b, clamped; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value)
{
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
Quat Slerp(Quat a, Quat b, float t);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

inline float SqrLength(Vec2 v)
{
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v)
{
    return glm::dot(v, v);
}
inline float Length(Vec2 v)
{
    return glm::length(v);
}
inline float Length(Vec3 v)
{
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b)
{
    return Length(b - a);
}
inline float Distance(Vec3 a, Vec3 b)
{
    return Length(b - a);
}
/// A vector too short to have a direction gives zero.
inline Vec2 Normalize(Vec2 v)
{
    return SqrLength(v) > 1e-10f ? v / Length(v) : Vec2(0);
}
inline Vec3 Normalize(Vec3 v)
{
    return SqrLength(v) > 1e-10f ? v / Length(v) : Vec3(0);
}
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

/// From 0 to 180; 0 when a vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z)
{
    return Euler(Vec3(x, y, z));
}
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector)
{
    return Vec3(matrix * Vec4(vector, 0));
}

} // namespace Math
} // namespace Platform
