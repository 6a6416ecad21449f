#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Clock.h"
#include "platform/base/Geometry.h"
#include "platform/base/Math.h"

#include <string_view>

namespace BrellowEngine {
class SimpleTransform;
}

/// Float geometry and numerics. Angles are in radians unless said otherwise, axes are taken as unit vectors, and
/// degenerate input comes out as infinity or NaN.
namespace BrellowEngine::MathHelper {

constexpr float TAU = 6.2831855f;

// Rounding and comparison

/// To 0 to 9 decimals, halves away from zero.
float RoundToPrecision(float n, int decimalPlaces);
/// To 0 to 15 decimals, halves to even.
double RoundToPrecision(double n, int decimalPlaces);
Vec3 RoundVector3ToPrecision(Vec3 v, int decimalPlaces);
inline bool ApproxEquals(float a, float b, float tolerance)
{
    return std::abs(a - b) <= tolerance;
}
inline bool ApproxEquals(Vec2 a, Vec2 b, float tolerance)
{
    return Math::Distance(a, b) <= tolerance;
}
inline bool ApproxEquals(Vec3 a, Vec3 b, float tolerance)
{
    return Math::Distance(a, b) <= tolerance;
}

// Interpolation and smoothing. A `lambda` is a half-life in seconds.

/// The line through (x1, y1) and (x2, y2), at x.
inline float Lerp(float x1, float y1, float x2, float y2, float x)
{
    return (y2 - y1) / (x2 - x1) * (x - x1) + y1;
}
inline double Lerp(double x1, double y1, double x2, double y2, double x)
{
    return (y2 - y1) / (x2 - x1) * (x - x1) + y1;
}
inline Vec2 LerpVector2(float x1, Vec2 y1, float x2, Vec2 y2, float x)
{
    return y1 + (x - x1) * ((y2 - y1) / (x2 - x1));
}
inline Vec3 LerpVector3(float x1, Vec3 y1, float x2, Vec3 y2, float x)
{
    return y1 + (x - x1) * ((y2 - y1) / (x2 - x1));
}

/// The share that decays within `dt`.
inline float LambdaDecay(float lambda, float dt)
{
    return lambda <= 0 ? 1 : 1 - std::exp2(-dt / lambda);
}
inline float LambdaDecay(float value, float lambda, float dt)
{
    return value * LambdaDecay(lambda, dt);
}

/// For floats, vectors and rotations.
template <class T>
T LambdaApproach(T value, std::type_identity_t<T> target, float lambda, float dt = Clock::DeltaTime())
{
    return Math::Lerp(value, target, LambdaDecay(lambda, dt));
}

/// A cheaper approach that overshoots on long steps. Given a pointer, it also updates the value.
float EaseTowards(float value, float to, float lambda, float dt = Clock::DeltaTime());
void EaseTowards(float* value, float to, float lambda, float dt = Clock::DeltaTime());

/// One explicit step; returns the change in energy.
float StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass, float dt);
constexpr float Square(float n)
{
    return n * n;
}

// Angles and rotations

/// Signed, in degrees.
float GetAngle(Vec3 v1, Vec3 v2, Vec3 normal);
float GetAxisAndAngle(Vec3 fromVecA, Vec3 toVecB, Vec3& axis);
void QuaternionToAxisAngleRad(Quat q, Vec3& axis, float& angle);
void GetAxesFromQuaternion(Quat quat, Vec3& rightOut, Vec3& upOut, Vec3& forwardOut);
Quat GetRelativeQuaternion(Quat from, Quat to);
Vec3 RotateVector3(Vec3 v, Vec3 axis, float angle);
Vec2 RotateVector2(Vec2 v, float angle);
Vec2 RotateExtents2(Vec2 e, float angle);
/// Degrees, each into [-180, 180).
Vec3 WrapAngles(Vec3 angles);
Vec3 RandomOnUnitCircle();

// Vectors

inline Vec3 ProjectVector3(Vec3 v, Vec3 axis)
{
    return axis * glm::dot(v, axis);
}
inline Vec2 ProjectVector2(Vec2 v, Vec2 axis)
{
    return axis * glm::dot(v, axis);
}
inline Vec3 ClipVector3(Vec3 v, Vec3 axis)
{
    return v - ProjectVector3(v, axis);
}
inline Vec2 ClipVector2(Vec2 v, Vec2 axis)
{
    return v - ProjectVector2(v, axis);
}
inline float Vector2Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}
inline Vec2 Vector2Perp(Vec2 a)
{
    return {-a.y, a.x};
}
Vec3 GeneratePerpVector3(Vec3 a);
Vec3 TripleProduct(Vec3 a, Vec3 b, Vec3 c);
Vec3 GetUphillVector(Vec3 groundNormal);
float ExtentInDirection(Vec2 extents, Vec2 direction);
float ExtentInDirection(Vec3 extents, Vec3 direction);
/// The corner, in unit box coordinates, that reaches furthest along the direction.
Vec3 GetBoxMaxCorner(Quat boxRot, Vec3 direction);

// Transforms, boxes and planes

void CombineTransforms(Vec3 posA, Quat rotA, Vec3 posB, Quat rotB, Vec3& posR, Quat& rotR);
void InvertTransform(Vec3 pos, Quat rot, Vec3& invPos, Quat& invRot);
Vec3 TransformExtents(const Mat4& m, Vec3 extents);
Vec3 TransformExtents(const SceneObject& tm, Vec3 extents);
Vec3 TransformExtents(const SimpleTransform& tm, Vec3 extents);
Bounds TransformBounds(const Mat4& m, const Bounds& bounds);
Bounds TransformBounds(const SceneObject& tm, const Bounds& bounds);
Bounds TransformBounds(const SimpleTransform& tm, const Bounds& bounds);
Vec3 InverseTransformExtents(const SceneObject& tm, Vec3 extents);
Vec3 InverseTransformExtents(const SimpleTransform& tm, Vec3 extents);
Bounds InverseTransformBounds(const SceneObject& tm, const Bounds& bounds);
Bounds InverseTransformBounds(const SimpleTransform& tm, const Bounds& bounds);
/// Without an object the plane stays as it is.
Plane TransformPlane(Handle<SceneObject> tm, const Plane& plane);
Plane InverseTransformPlane(Handle<SceneObject> tm, const Plane& plane);

// Lines. A coefficient c stands for the point `point + c * dir`.

bool ClosestPointOnLine(Vec3 pointA, Vec3 pointB, Vec3 dirB, float& coeffB);
Vec3 ClosestPointOnLineSegment(Vec3 point, Vec3 segStart, Vec3 segEnd);
Vec2 ClosestPointOnLineSegment2D(Vec2 point, Vec2 segStart, Vec2 segEnd);
/// False for parallel lines.
bool ClosestPointOnLines(Vec3 pointA, Vec3 dirA, Vec3 pointB, Vec3 dirB, float& coeffA, float& coeffB);

// Turning circles of a mover that faces along its rotation and must reach a destination

float GetCircleRadius(Vec3 originPosition, Quat originRotation, Vec3 destinationPosition);
Vec3 GetCircleCenter(Vec3 originPosition, Quat originRotation, Vec3 destinationPosition);
float GetArcDistance(Vec3 originPosition, Quat originRotation, Vec3 destinationPosition);
float GetCircleRadius(float maxSpeed, float grip, float gravity);
float GetMaxSpeed(float radius, float grip, float gravity);
float GetMaxSpeed(Vec3 originPosition, Quat originRotation, Vec3 destinationPosition, float destinationSpeed,
                  float grip, float deceleration, float gravity);

// Ranges and roots

float Wrap(float val, float closedMin, float openMax);
int Wrap(int val, int closedMin, int openMax);
inline float Wrap01(float val)
{
    return Wrap(val, 0.f, 1.f);
}
constexpr bool IsInOpenRange(float val, float min, float max)
{
    return min < val && val < max;
}
constexpr bool IsInClosedRange(float val, float min, float max)
{
    return min <= val && val <= max;
}
constexpr bool IsBetween01(float val)
{
    return IsInOpenRange(val, 0, 1);
}
constexpr bool SameSideOfZero(float a, float b)
{
    return (a < 0 && b < 0) || (a > 0 && b > 0);
}
constexpr bool OppositeSidesOfZero(float a, float b)
{
    return SameSideOfZero(a, -b);
}
bool SolveQuadratic(float a, float b, float c, float& r1, float& r2);

/// Logs an error for NaN and for infinity.
void CheckNan(float num, std::string_view message);
void CheckNan(Vec2 vec, std::string_view message);
void CheckNan(Vec3 vec, std::string_view message);

} // namespace BrellowEngine::MathHelper
