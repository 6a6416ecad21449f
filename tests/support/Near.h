/*
 * Lets a test compare points by distance, and see them as coordinates when the comparison fails.
 */
#pragma once

#include "platform/base/Math.h"

#include <gmock/gmock.h>

namespace glm {

// GoogleTest finds this by the namespace of its argument, so it must stay in `glm`.
inline void PrintTo(const vec3& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

} // namespace glm

/// Matches a point within that distance.
inline testing::Matcher<Platform::Vec3> IsNear(Platform::Vec3 expected, float tolerance = 0.01f)
{
    // A distance equal to the tolerance still matches.
    const auto distance = [expected](const Platform::Vec3& actual) { return glm::distance(actual, expected); };
    return testing::ResultOf("distance from " + testing::PrintToString(expected), distance, testing::Le(tolerance));
}
