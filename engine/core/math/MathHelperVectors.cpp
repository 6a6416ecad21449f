/*
 * Provides the vector geometry: angles, rotations, box reach, closest points and the speed limits
 * of a turning mover. Most functions are pure, but the closest points of two lines come from a
 * linear solver that is shared between calls. The turning functions build on one another, from the
 * circle's radius to its centre and arc length, and then to the speed allowed by cornering and
 * braking.
 */
#include "engine/core/math/MathHelper.h"
#include "engine/core/math/SimEqSolver.h"
#include "platform/base/Random.h"

namespace BrellowEngine::MathHelper {

using glm::cross;
using glm::dot;

float GetAngle(Vec3 v1, Vec3 v2, Vec3 normal)
{
    // Both arguments of atan2 carry the same product of lengths, so v1 and v2 need not be
    // normalised. The angle is positive when their cross product points along `normal`; swapping
    // them flips the sign.
    return std::atan2(dot(normal, cross(v1, v2)), dot(v1, v2)) * Math::RadToDeg;
}

float GetAxisAndAngle(Vec3 fromVecA, Vec3 toVecB, Vec3& axis)
{
    // One factor cancels both lengths, leaving the sine in the cross product and the cosine in the
    // dot product.
    const float scale = 1 / std::sqrt(Math::SqrLength(fromVecA) * Math::SqrLength(toVecB));
    const Vec3 normal = cross(fromVecA, toVecB) * scale;
    const float sine = Math::Length(normal);
    axis = sine == 0 ? Math::Right : normal / sine;
    return sine == 0 ? 0 : std::atan2(sine, dot(fromVecA, toVecB) * scale);
}

void QuaternionToAxisAngleRad(Quat q, Vec3& axis, float& angle)
{
    // Rounding can push w just past 1, where acos would return NaN.
    if (std::abs(q.w) > 1)
        q = glm::normalize(q);
    angle = 2 * std::acos(q.w);
    const float sine = std::sqrt(1 - q.w * q.w);
    // This is the sine of half the angle. Close to no rotation the division would only magnify
    // rounding errors, so a fixed axis stands in.
    axis = sine > 0.0001f ? Vec3(q.x, q.y, q.z) / sine : Math::Right;
}

void GetAxesFromQuaternion(Quat quat, Vec3& rightOut, Vec3& upOut, Vec3& forwardOut)
{
    const glm::mat3 matrix = glm::mat3_cast(quat);
    rightOut = matrix[0];
    upOut = matrix[1];
    forwardOut = matrix[2];
}

Quat GetRelativeQuaternion(Quat from, Quat to)
{
    return glm::inverse(from) * to;
}

Vec3 RotateVector3(Vec3 v, Vec3 axis, float angle)
{
    const float cos = std::cos(angle);
    // Rodrigues' formula. Subtracting cross(v, axis) equals adding cross(axis, v), so x turned by
    // 90 degrees about z becomes y.
    return v * cos + axis * (dot(v, axis) * (1 - cos)) - std::sin(angle) * cross(v, axis);
}

Vec2 RotateVector2(Vec2 v, float angle)
{
    // Positive angles turn x towards y: (1, 0) by 90 degrees gives (0, 1).
    return v * std::cos(angle) + Vector2Perp(v) * std::sin(angle);
}

Vec2 RotateExtents2(Vec2 e, float angle)
{
    // Yields the extents of the upright box around the turned one: (2, 1) at 90 degrees becomes
    // (1, 2).
    return e * std::abs(std::cos(angle)) + Vec2(e.y, e.x) * std::abs(std::sin(angle));
}

Vec3 WrapAngles(Vec3 angles)
{
    for (int i = 0; i < 3; ++i)
        angles[i] = Wrap(angles[i], -180.f, 180.f);
    return angles;
}

Vec3 RandomOnUnitCircle()
{
    const float angle = Random::Value() * 360;
    return {std::sin(angle), std::cos(angle), 0};
}

Vec3 GeneratePerpVector3(Vec3 a)
{
    const Vec3 size = glm::abs(a);
    // The helper axis is chosen away from the largest component of `a`, since a parallel one would
    // make the cross product zero.
    Vec3 other = Math::Up;
    if (size.x > size.y && size.x > size.z)
        other = Math::Forward;
    else if (size.x <= size.y && size.y > size.z)
        other = Math::Right;
    return Math::Normalize(cross(other, a));
}

Vec3 TripleProduct(Vec3 a, Vec3 b, Vec3 c)
{
    // Expands a x (b x c) into two dot products, so the brackets matter: it is not (a x b) x c.
    return b * dot(a, c) - c * dot(a, b);
}

Vec3 GetUphillVector(Vec3 groundNormal)
{
    // Removing the part of up along the normal leaves the steepest direction within the slope.
    // Level ground leaves a zero vector and so has no such direction.
    return Math::Normalize(ClipVector3(Math::Up, groundNormal));
}

float ExtentInDirection(Vec2 extents, Vec2 direction)
{
    // Absolute values pick the corner that reaches furthest, so the signs of the direction do not
    // matter.
    return dot(glm::abs(extents), glm::abs(direction));
}

float ExtentInDirection(Vec3 extents, Vec3 direction)
{
    return dot(glm::abs(extents), glm::abs(direction));
}

Vec3 GetBoxMaxCorner(Quat boxRot, Vec3 direction)
{
    // A vector on the left of a matrix multiplies by its transpose, which for a rotation is the
    // inverse; this takes the direction into box space.
    const Vec3 local = direction * glm::mat3_cast(boxRot);
    return {Math::Sign(local.x), Math::Sign(local.y), Math::Sign(local.z)};
}

bool ClosestPointOnLine(Vec3 pointA, Vec3 pointB, Vec3 dirB, float& coeffB)
{
    const float sqrLength = Math::SqrLength(dirB);
    // A zero direction has no line to project onto, so the coefficient becomes 0 and the result
    // false.
    coeffB = sqrLength != 0 ? dot(pointA - pointB, dirB) / sqrLength : 0;
    return sqrLength != 0;
}

Vec3 ClosestPointOnLineSegment(Vec3 point, Vec3 segStart, Vec3 segEnd)
{
    // The two dots add up to the squared segment length, and both are positive only when the
    // projection falls inside. On a segment from 0 to 10, a point at 3 gives 70 and 30, and mixing
    // 0.7 of the start into the end returns 3.
    const float fromEnd = dot(point - segEnd, segStart - segEnd);
    const float fromStart = dot(point - segStart, segEnd - segStart);
    if (fromEnd > 0 && fromStart > 0)
        return glm::mix(segEnd, segStart, fromEnd / (fromEnd + fromStart));
    // A segment of zero length makes both dots 0 and ends up here with its start.
    return fromStart <= 0 ? segStart : segEnd;
}

Vec2 ClosestPointOnLineSegment2D(Vec2 point, Vec2 segStart, Vec2 segEnd)
{
    return ClosestPointOnLineSegment({point, 0}, {segStart, 0}, {segEnd, 0});
}

bool ClosestPointOnLines(Vec3 pointA, Vec3 dirA, Vec3 pointB, Vec3 dirB, float& coeffA, float& coeffB)
{
    // Solver and matrix live across calls to reuse their storage, so calls must not overlap on
    // several threads.
    static SimEqSolver _sClosestPointOnLinesSolver(2, 2);
    static SimEqSolver::Matrix _sClosestPointOnLinesEqs(2);
    // Each row states that the link between the two points is perpendicular to one of the
    // directions.
    _sClosestPointOnLinesEqs[0] = {dot(dirA, dirA), -dot(dirA, dirB), dot(dirA, pointB) - dot(pointA, dirA)};
    _sClosestPointOnLinesEqs[1] = {dot(dirA, dirB), -dot(dirB, dirB), dot(pointB, dirB) - dot(pointA, dirB)};

    const std::vector<float>* solution = _sClosestPointOnLinesSolver.Solve(_sClosestPointOnLinesEqs);
    coeffA = solution ? (*solution)[0] : 0;
    coeffB = solution ? (*solution)[1] : 0;
    return solution != nullptr;
}

float GetCircleRadius(Vec3 originPosition, Quat originRotation, Vec3 destinationPosition)
{
    const Vec3 offset = destinationPosition - originPosition;
    const float angle = Math::Angle(originRotation * Math::Forward, offset) * Math::DegToRad;
    return std::abs(Math::Length(offset) * std::cos(angle) / std::sin(angle));
}

Vec3 GetCircleCenter(Vec3 originPosition, Quat originRotation, Vec3 destinationPosition)
{
    const float radius = GetCircleRadius(originPosition, originRotation, destinationPosition);
    const float turn =
        GetAngle(originRotation * Math::Forward, destinationPosition - originPosition, originRotation * Math::Up);
    return originPosition + radius * Math::Sign(turn) * (originRotation * Math::Left);
}

float GetArcDistance(Vec3 originPosition, Quat originRotation, Vec3 destinationPosition)
{
    const float radius = GetCircleRadius(originPosition, originRotation, destinationPosition);
    // A destination straight ahead has a zero sine and thus an infinite radius, for which no
    // centre can be computed.
    if (!std::isfinite(radius))
        return Math::Infinity;
    const Vec3 centre = GetCircleCenter(originPosition, originRotation, destinationPosition);
    return radius * TAU * Math::Angle(originPosition - centre, destinationPosition - centre) / 360;
}

float GetCircleRadius(float maxSpeed, float grip, float gravity)
{
    // Grip times gravity is the available sideways acceleration: speed 20 with grip 1 and gravity
    // 10 needs a radius of 40. The sign of gravity does not matter.
    return std::abs(Square(maxSpeed) / (grip * gravity));
}

float GetMaxSpeed(float radius, float grip, float gravity)
{
    constexpr float STRAIGHT_LINE_RADIUS = 10000;
    // The inverse of the radius formula: radius 40, grip 1 and gravity 10 give 20. A non-finite
    // radius is replaced so that the limit stays finite.
    return std::sqrt(std::abs((std::isfinite(radius) ? radius : STRAIGHT_LINE_RADIUS) * grip * gravity));
}

float GetMaxSpeed(Vec3 originPosition, Quat originRotation, Vec3 destinationPosition, float destinationSpeed,
                  float grip, float deceleration, float gravity)
{
    const float cornering =
        GetMaxSpeed(GetCircleRadius(originPosition, originRotation, destinationPosition), grip, gravity);
    const float braking =
        GetArcDistance(originPosition, originRotation, destinationPosition) * deceleration + destinationSpeed;
    // The lower limit wins, but the result never drops below 1, even for a destination speed of 0.
    return std::max(1.f, std::min(cornering, braking));
}

} // namespace BrellowEngine::MathHelper
