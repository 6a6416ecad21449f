#pragma once

#include "engine/core/math/MathHelper.h"

#include <functional>
#include <span>

// Rectangles, boxes, triangle lists and colours.
namespace BrellowEngine::Extensions {

inline Vec3 TransformExtents(const Mat4& m, Vec3 extents)
{
    return MathHelper::TransformExtents(m, extents);
}
inline Bounds TransformBounds(const Mat4& m, const Bounds& bounds)
{
    return MathHelper::TransformBounds(m, bounds);
}
using MathHelper::WrapAngles;

inline float SqrMagnitudeXZ(Vec3 targ)
{
    return targ.x * targ.x + targ.z * targ.z;
}
inline float MagnitudeXZ(Vec3 targ)
{
    return std::sqrt(SqrMagnitudeXZ(targ));
}

inline Rect Translate(const Rect& target, float x, float y)
{
    return {target.x + x, target.y + y, target.width, target.height};
}
inline Rect Translate(const Rect& target, Vec2 offset)
{
    return Translate(target, offset.x, offset.y);
}
/// The smallest rectangle around both.
Rect Combine(const Rect& thisRect, const Rect& otherRect);

void ForEachCorner(const Bounds& bounds, const std::function<void(Vec3 corner)>& action);

// An incomplete triangle at the end is skipped.
void ForEachTriangle(std::span<const int> triangles,
                     const std::function<void(int number, int a, int b, int c)>& action);
/// The number of the first that matches, or -1.
int FindTriangle(std::span<const int> triangles, const std::function<bool(int number, int a, int b, int c)>& match);

/// "#RRGGBB", rounded down.
std::string ToRGBHash(Color color);

} // namespace BrellowEngine::Extensions
