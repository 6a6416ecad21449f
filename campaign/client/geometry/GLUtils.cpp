/*
 * Draws chosen sides of a box as debug quads or outlines, with the corners taken through one
 * shared matrix. Both drawing functions walk the six sides, pick each side's corners through
 * MeshUtils::CubeFaces and test two bits for it. The matrix is one static for all callers, so a
 * change to it lasts until it is put back.
 */
#include "campaign/client/geometry/GLUtils.h"

#include "campaign/client/Arguments.h"
#include "campaign/client/geometry/MathUtils.h"
#include "campaign/client/geometry/MeshUtils.h"
#include "platform/render/DebugLines.h"

namespace VantrixOrbiqSDK::GLUtils {
namespace {

using MeshUtils::CubeSideCount;

std::array<Vec3, 4> CornersOfSide(std::span<const Vec3> points, int side)
{
    if (points.size() < MathUtils::BoxCornerCount)
        throw ArgumentError("points", "points must contain at least 8 elements.");
    std::array<Vec3, 4> corners;
    for (int i = 0; i < 4; ++i)
        corners[i] = Math::TransformPoint(Matrix(), points[MeshUtils::CubeFaces[4 * side + i]]);
    return corners;
}

bool HasBit(int flags, int bit)
{
    return (flags >> bit & 1) != 0;
}

} // namespace

Mat4& Matrix()
{
    static Mat4 matrix(1);
    return matrix;
}

void RenderBoxSides(std::span<const Vec3> points, int sideFlags, Color color)
{
    for (int side = 0; side < CubeSideCount; ++side) {
        // Fetched before the bits are tested, so too few points throw even when no side is drawn.
        const auto [a, b, c, d] = CornersOfSide(points, side);
        if (HasBit(sideFlags, side))
            DebugLines::Quad(a, b, c, d, color);
        // The reversed order turns the quad to face the other way; for side 2 this is bit 8.
        if (HasBit(sideFlags, CubeSideCount + side))
            DebugLines::Quad(d, c, b, a, color);
    }
}

void RenderWireframeBoxSides(std::span<const Vec3> points, int sideFlags, Color color)
{
    for (int side = 0; side < CubeSideCount; ++side) {
        const auto corners = CornersOfSide(points, side);
        if (HasBit(sideFlags, side) || HasBit(sideFlags, CubeSideCount + side))
            for (int i = 0; i < 4; ++i)
                DebugLines::Line(corners[i], corners[(i + 1) % 4], color);
    }
}

} // namespace VantrixOrbiqSDK::GLUtils
