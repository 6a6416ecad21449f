#pragma once

#include "platform/base/Math.h"

#include <optional>

namespace Platform {

/// A rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }

    /// The lower edges are inside, the upper ones are not.
    bool Contains(Vec2 point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const;
    /// The part that both cover; without area when there is none.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    /// Of length 1, when distances along the ray are to be in world units.
    Vec3 direction = Math::Forward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 Extents() const { return size * 0.5f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }

    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
    /// The distance at which the ray enters; 0 when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The smallest box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;

    /// Grows to hold the point or the box.
    void Include(Vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Include(const Bounds& other)
    {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    bool operator==(const Bounds&) const = default;
};

/// The points p for which `dot(normal, p) + distance` is 0.
struct Plane {
    Vec3 normal = Math::Up;
    float distance = 0;

    static Plane Through(Vec3 point, Vec3 normal);
    /// The normal is on the side from which the points run clockwise.
    static Plane Through(Vec3 a, Vec3 b, Vec3 c) { return Through(a, glm::cross(b - a, c - a)); }

    /// Positive on the side of the normal.
    float SignedDistance(Vec3 point) const { return glm::dot(normal, point) + distance; }
    Vec3 ClosestPoint(Vec3 point) const { return point - normal * SignedDistance(point); }
    /// The distance along the ray; none when it runs alongside or away.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace Platform
