/*
 * Carries points, extents, bounds and planes between spaces, for raw matrices, scene objects and
 * simple transforms. Most overloads fetch or build a matrix and pass it to the matrix version; the
 * inverse for a simple transform works from its axes instead.
 */
#include "engine/core/math/MathHelper.h"
#include "engine/core/math/SimpleTransform.h"

namespace BrellowEngine::MathHelper {

namespace {

Mat4 ToMatrix(const SimpleTransform& tm)
{
    // Unit scale, so the matrix only rotates and translates.
    return Math::Compose(tm.position(), tm.rotation(), Math::One);
}

Vec3 PointOn(const Plane& plane)
{
    // The point of the plane nearest the origin, given a unit normal and a distance that satisfies
    // dot(normal, p) + distance = 0.
    return -plane.normal * plane.distance;
}

} // namespace

void CombineTransforms(Vec3 posA, Quat rotA, Vec3 posB, Quat rotB, Vec3& posR, Quat& rotR)
{
    // B is applied first, then A. The inputs are copies, so the results may be written over the
    // variables passed in.
    posR = posA + rotA * posB;
    rotR = rotA * rotB;
}

void InvertTransform(Vec3 pos, Quat rot, Vec3& invPos, Quat& invRot)
{
    // The rotation must be inverted first, since the inverse position is expressed through it.
    invRot = glm::inverse(rot);
    invPos = invRot * -pos;
}

Vec3 TransformExtents(const Mat4& m, Vec3 extents)
{
    // Taking absolute values per column keeps opposite contributions from cancelling: extents (1,
    // 1, 0) turned by 45 degrees about z reach 1.41 along x, where a plain sum could give 0.
    return glm::abs(m[0] * extents.x) + glm::abs(m[1] * extents.y) + glm::abs(m[2] * extents.z);
}

Vec3 TransformExtents(const SceneObject& tm, Vec3 extents)
{
    return TransformExtents(tm.WorldMatrix(), extents);
}

Vec3 TransformExtents(const SimpleTransform& tm, Vec3 extents)
{
    return TransformExtents(ToMatrix(tm), extents);
}

Bounds TransformBounds(const Mat4& m, const Bounds& bounds)
{
    return bounds.Transformed(m);
}

Bounds TransformBounds(const SceneObject& tm, const Bounds& bounds)
{
    return TransformBounds(tm.WorldMatrix(), bounds);
}

Bounds TransformBounds(const SimpleTransform& tm, const Bounds& bounds)
{
    return TransformBounds(ToMatrix(tm), bounds);
}

Vec3 InverseTransformExtents(const SceneObject& tm, Vec3 extents)
{
    return TransformExtents(tm.InverseWorldMatrix(), extents);
}

Vec3 InverseTransformExtents(const SimpleTransform& tm, Vec3 extents)
{
    // Projects the box onto each axis of the transform, which needs no inverse matrix.
    return {ExtentInDirection(extents, tm[0]), ExtentInDirection(extents, tm[1]), ExtentInDirection(extents, tm[2])};
}

Bounds InverseTransformBounds(const SceneObject& tm, const Bounds& bounds)
{
    return TransformBounds(tm.InverseWorldMatrix(), bounds);
}

Bounds InverseTransformBounds(const SimpleTransform& tm, const Bounds& bounds)
{
    return {tm.InverseTransformPoint(bounds.center), InverseTransformExtents(tm, bounds.size)};
}

Plane TransformPlane(Handle<SceneObject> tm, const Plane& plane)
{
    // A point and the normal are moved separately, because the distance changes with translation
    // and the normal does not.
    return tm ? Plane::Through(tm->ToWorldPoint(PointOn(plane)), tm->ToWorldDirection(plane.normal)) : plane;
}

Plane InverseTransformPlane(Handle<SceneObject> tm, const Plane& plane)
{
    return tm ? Plane::Through(tm->ToLocalPoint(PointOn(plane)), tm->ToLocalDirection(plane.normal)) : plane;
}

} // namespace BrellowEngine::MathHelper
