#pragma once

#include "platform/base/Geometry.h"

#include <algorithm>
#include <array>

namespace Platform {

/// The space that a camera sees.
struct Frustum {
    explicit Frustum(const Mat4& viewProjection)
    {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int i = 0; i < 6; ++i) {
            Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
            plane /= glm::length(Vec3(plane));
            planes[i] = {Vec3(plane), plane.w};
        }
    }

    /// True for a box inside or crossing, and for a few just beyond a corner.
    bool Touches(const Bounds& box) const
    {
        return std::ranges::none_of(planes, [&](const Plane& plane) {
            return plane.SignedDistance(box.center) < -glm::dot(glm::abs(plane.normal), box.Extents());
        });
    }

    bool Touches(Vec3 center, float radius) const
    {
        return std::ranges::none_of(planes, [&](const Plane& plane) { return plane.SignedDistance(center) < -radius; });
    }

    /// Left, right, bottom, top, near and far, all facing inwards.
    std::array<Plane, 6> planes;
};

} // namespace Platform
