#pragma once

#include "platform/base/Math.h"

#include <algorithm>
#include <cmath>

namespace Platform {

/// Calls `plot(x, y, weights)` for each pixel of a width x height grid whose centre lies in the triangle.
/// The weights are those of its three corners.
template <class Plot>
void RasteriseTriangle(Vec2 a, Vec2 b, Vec2 c, int width, int height, Plot plot)
{
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!(std::abs(area) > 1e-6f))
        return;

    const Vec2 size(width, height);
    const Vec2 first = glm::clamp(glm::ceil(glm::min(a, glm::min(b, c)) - 0.5f), Vec2(0), size);
    const Vec2 end = glm::clamp(glm::floor(glm::max(a, glm::max(b, c)) + 0.5f), Vec2(0), size);
    const Vec3 perX = Vec3(b.y - c.y, c.y - a.y, a.y - b.y) / area;
    const Vec3 perY = Vec3(c.x - b.x, a.x - c.x, b.x - a.x) / area;
    for (int y = static_cast<int>(first.y); y < static_cast<int>(end.y); ++y) {
        const Vec3 rowStart = Vec3(1, 0, 0) + perY * (static_cast<float>(y) + 0.5f - a.y);
        for (int x = static_cast<int>(first.x); x < static_cast<int>(end.x); ++x) {
            const Vec3 weights = rowStart + perX * (static_cast<float>(x) + 0.5f - a.x);
            if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0)
                plot(x, y, weights);
        }
    }
}

} // namespace Platform
