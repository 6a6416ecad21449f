#pragma once

#include "campaign/client/Prelude.h"
#include "platform/base/Geometry.h"

namespace VantrixOrbiqSDK::MathUtils {

inline constexpr size_t BoxCornerCount = 8;

/// Writes the box's corners from `offset` on: round the near face from its bottom left, then round the far face from
/// its bottom right. `MeshUtils::CubeFaces` counts on this order.
void GetBoundsCorners(const Bounds& bounds, std::span<Vec3> corners, size_t offset = 0);

/// In degrees.
float GetAngleBetweenUnitVectors(Vec3 a, Vec3 b);

} // namespace VantrixOrbiqSDK::MathUtils
