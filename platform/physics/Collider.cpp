/*
 * Answers ray casts and closest-point queries for boxes and meshes. A cast takes the ray into the
 * owner's space with LocalRay, tests the shape there, and lets HitOn turn the result back into
 * world space. Distances along the ray mean the same in both spaces, so they need no conversion. A
 * collider is known to Physics only between Enabled and Disabled.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"

namespace Platform {
namespace {

/// The ray in the object's space, with the same distances along it; none when the object is scaled to nothing.
std::optional<Ray> LocalRay(const SceneObject& object, const Ray& ray)
{
    // A matrix with a determinant of 0 has no inverse.
    if (glm::determinant(glm::mat3(object.WorldMatrix())) == 0)
        return std::nullopt;
    // The direction is not normalized again, and that keeps the distances equal: under a scale of
    // 2 its length halves, so distance 4 covers 2 local units, which are 4 in the world.
    const Mat4 toLocal = object.InverseWorldMatrix();
    return Ray{Math::TransformPoint(toLocal, ray.origin), Math::TransformVector(toLocal, ray.direction)};
}

RayHit HitOn(Collider& collider, const Ray& ray, float distance, Vec3 localNormal)
{
    // Normals go through the transposed inverse, since under uneven scaling the plain matrix would
    // tilt them off the surface.
    const Vec3 normal = glm::transpose(glm::mat3(collider.Owner().InverseWorldMatrix())) * localNormal;
    return {&collider, ray.PointAt(distance), glm::normalize(normal), distance};
}

void ForEachTriangle(const Handle<Mesh>& mesh, auto visit)
{
    if (!mesh)
        return;
    const std::vector<Vec3>& positions = mesh->Data().positions;
    for (const std::vector<int>& indices : mesh->Data().subMeshes) {
        // One or two indices left over at the end form no triangle and are passed over.
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            visit(positions.at(indices[i]), positions.at(indices[i + 1]), positions.at(indices[i + 2]));
    }
}

/// For a point in the triangle's plane. Its edges count as inside, so that no ray slips between two neighbours.
bool IsInside(Vec3 point, Vec3 a, Vec3 b, Vec3 c)
{
    const Vec3 normal = glm::cross(b - a, c - a);
    // Scaled by the squared normal, so the tolerance is relative to the triangle's size. A
    // triangle without area has a zero normal, and no point is inside it.
    const float tolerance = -1e-5f * glm::dot(normal, normal);
    const auto isWithin = [&](Vec3 from, Vec3 to) {
        return glm::dot(glm::cross(to - from, point - from), normal) > tolerance;
    };
    return isWithin(a, b) && isWithin(b, c) && isWithin(c, a);
}

Vec3 ClosestOnEdge(Vec3 point, Vec3 from, Vec3 to)
{
    // An edge without length would divide by zero.
    return from == to ? from : Math::Lerp(from, to, glm::dot(point - from, to - from) / Math::SqrLength(to - from));
}

} // namespace

void Collider::Describe(Type<Collider>& type)
{
    type.Field("isTrigger", &Collider::isTrigger);
    type.Field("entersTriggers", &Collider::entersTriggers);
    type.Field("onPressed", &Collider::OnPressed);
    type.Field("onReleased", &Collider::OnReleased);
    type.Field("onClicked", &Collider::OnClicked);
}

void Collider::Enabled()
{
    Physics::Add(*this);
}

void Collider::Disabled()
{
    Physics::Remove(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type)
{
    type.Base<Collider>();
    type.Field("center", &BoxCollider::center);
    type.Field("size", &BoxCollider::size);
}

std::optional<RayHit> BoxCollider::Raycast(const Ray& ray)
{
    const std::optional<Ray> local = LocalRay(Owner(), ray);
    const std::optional<float> distance = local ? LocalBounds().Raycast(*local) : std::nullopt;
    if (!distance || *distance <= 0)
        return std::nullopt;

    // The distance from the hit to the nearer face on each axis; the smallest marks the face that
    // was hit. For a centred box of size 2 and a hit at (1, 0.5, 0.2) it is (0, 0.5, 0.8), so the
    // axis is x. Ties go to x, then to y.
    const Vec3 depth = size / 2.f - glm::abs(local->PointAt(*distance) - center);
    const int axis = depth.x <= std::min(depth.y, depth.z) ? 0 : depth.y <= depth.z ? 1 : 2;
    Vec3 normal(0);
    // The normal points against the ray: one that travels towards negative x gets +1.
    normal[axis] = -Math::Sign(local->direction[axis]);
    return HitOn(*this, ray, *distance, normal);
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const
{
    const Vec3 local = Owner().ToLocalPoint(point);
    // A point inside is returned as given, without rounding from the way there and back.
    return LocalBounds().Contains(local) ? point : Owner().ToWorldPoint(LocalBounds().ClosestPoint(local));
}

void MeshCollider::Describe(Type<MeshCollider>& type)
{
    type.Base<Collider>();
    type.Field("mesh", &MeshCollider::mesh);
}

std::optional<RayHit> MeshCollider::Raycast(const Ray& ray)
{
    const std::optional<Ray> local = LocalRay(Owner(), ray);
    // Spares the walk over the triangles when the ray misses the bounds.
    if (!local || !LocalBounds().Raycast(*local))
        return std::nullopt;

    std::optional<RayHit> nearest;
    ForEachTriangle(mesh, [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 normal = glm::cross(b - a, c - a);
        const float approach = glm::dot(normal, local->direction);
        // Skips triangles seen from behind or edge-on, and keeps the division below from meeting
        // zero.
        if (approach >= 0)
            return;
        // Where the ray meets the plane: from 5 above it, straight down with a unit normal, this
        // is -5 / -1 = 5.
        const float distance = glm::dot(normal, a - local->origin) / approach;
        if (distance >= 0 && (!nearest || distance < nearest->distance) && IsInside(local->PointAt(distance), a, b, c))
            nearest = HitOn(*this, ray, distance, normal);
    });
    return nearest;
}

Vec3 MeshCollider::ClosestPoint(Vec3 point) const
{
    std::optional<Vec3> closest;
    const auto consider = [&](Vec3 candidate) {
        if (!closest || Math::SqrLength(candidate - point) < Math::SqrLength(*closest - point))
            closest = candidate;
    };
    // Works in world space, since uneven scaling can change which point is closest. The corners
    // are copies, so the mesh stays as it is.
    ForEachTriangle(mesh, [&](Vec3 a, Vec3 b, Vec3 c) {
        for (Vec3* corner : {&a, &b, &c})
            *corner = Owner().ToWorldPoint(*corner);
        // The foot of the perpendicular counts only when it lies within the triangle; otherwise
        // the closest point is on an edge.
        if (const Vec3 inPlane = Plane::Through(a, b, c).ClosestPoint(point); IsInside(inPlane, a, b, c))
            consider(inPlane);
        consider(ClosestOnEdge(point, a, b));
        consider(ClosestOnEdge(point, b, c));
        consider(ClosestOnEdge(point, c, a));
    });
    // Without a mesh or triangles, the owner's position stands in.
    return closest.value_or(Owner().Position());
}

Bounds MeshCollider::LocalBounds() const
{
    return mesh ? mesh->LocalBounds() : Bounds{};
}

} // namespace Platform
