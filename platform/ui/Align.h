#pragma once

#include "platform/base/Geometry.h"
#include "platform/content/Type.h"

namespace Platform {

/// An axis is 0 for x and 1 for y, as when indexing a vector.
inline constexpr int Horizontal = 0;
inline constexpr int Vertical = 1;

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as shares of a rectangle, from its bottom left.
inline Vec2 PointOf(Align align)
{
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

/// Space kept free inside a rectangle. Content writes `24`, `[across, down]` or `[left, top, right, bottom]`.
struct Insets {
    static void Describe(Type<Insets>& type);

    /// Left plus right, and top plus bottom.
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const
    {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

} // namespace Platform
