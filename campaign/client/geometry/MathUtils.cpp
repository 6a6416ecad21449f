/*
 * Lists the corners of a box in a fixed order and measures the angle between two directions.
 */
#include "campaign/client/geometry/MathUtils.h"

#include "campaign/client/Arguments.h"

namespace VantrixOrbiqSDK::MathUtils {

void GetBoundsCorners(const Bounds& bounds, std::span<Vec3> corners, size_t offset)
{
    // The offset is tested first, as the subtraction is unsigned and would wrap round for an
    // offset past the end.
    if (offset > corners.size() || corners.size() - offset < BoxCornerCount)
        throw ArgumentError(
            "corners", fmt::format("{0} must have at least a length of {1} ({2}) + 8.", "corners", "offset", offset));

    const Vec3 lo = bounds.Min(), hi = bounds.Max();
    const Vec3 box[] = {
        {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z},
        {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, lo.y, hi.z},
    };
    std::ranges::copy(box, corners.subspan(offset).begin());
}

float GetAngleBetweenUnitVectors(Vec3 a, Vec3 b)
{
    // Rounding can take the dot product of equal vectors just past 1, where acos gives NaN.
    return std::acos(Math::Clamp(glm::dot(a, b), -1, 1)) * Math::RadToDeg;
}

} // namespace VantrixOrbiqSDK::MathUtils
