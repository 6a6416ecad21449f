/*
 * Answers overlap and ray questions for the header's shapes. Rectangles that only share an edge do
 * not overlap, whereas boxes that touch do intersect. Both ray casts return a multiple of the
 * ray's direction and ignore hits behind its origin.
 */
#include "platform/base/Geometry.h"

#include <algorithm>

namespace Platform {

bool Rect::Overlaps(const Rect& other) const
{
    return x < other.Max().x && other.x < Max().x && y < other.Max().y && other.y < Max().y;
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max keeps the size from going negative: x spans 0 to 2 and 5 to 6 give 5 to 5, a
    // width of 0.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

std::optional<float> Bounds::Raycast(const Ray& ray) const
{
    const Vec3 toMin = Min() - ray.origin;
    const Vec3 toMax = Max() - ray.origin;
    float enter = 0;
    float leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (speed != 0) {
            // The inner min and max sort the two faces, since a negative speed meets the upper one
            // first.
            enter = std::max(enter, std::min(toMin[axis] / speed, toMax[axis] / speed));
            leave = std::min(leave, std::max(toMin[axis] / speed, toMax[axis] / speed));
        } else if (toMin[axis] > 0 || toMax[axis] < 0) {
            return {};
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // With absolute columns, a quarter turn about z swaps the x and y sizes instead of making one
    // negative.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {Math::TransformPoint(matrix, center), reach * size};
}

Plane Plane::Through(Vec3 point, Vec3 normal)
{
    normal = Math::Normalize(normal);
    return {normal, -glm::dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-7f)
        return {};
    const float along = -SignedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

} // namespace Platform
