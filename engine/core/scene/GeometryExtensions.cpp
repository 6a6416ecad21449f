#include "engine/core/scene/GeometryExtensions.h"

namespace BrellowEngine::Extensions {

Rect Combine(const Rect& thisRect, const Rect& otherRect)
{
    return Rect::FromMinMax(glm::min(thisRect.Min(), otherRect.Min()), glm::max(thisRect.Max(), otherRect.Max()));
}

void ForEachCorner(const Bounds& bounds, const std::function<void(Vec3)>& action)
{
    constexpr Vec3 CORNERS[] = {{1, 1, 1},   {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1},
                                {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}};
    for (const Vec3& corner : CORNERS)
        action(bounds.center + corner * bounds.Extents());
}

void ForEachTriangle(std::span<const int> triangles, const std::function<void(int, int, int, int)>& action)
{
    for (int i = 0; action && i + 2 < std::ssize(triangles); i += 3)
        action(i / 3, triangles[i], triangles[i + 1], triangles[i + 2]);
}

int FindTriangle(std::span<const int> triangles, const std::function<bool(int, int, int, int)>& match)
{
    for (int i = 0; match && i + 2 < std::ssize(triangles); i += 3) {
        if (match(i / 3, triangles[i], triangles[i + 1], triangles[i + 2]))
            return i / 3;
    }
    return -1;
}

std::string ToRGBHash(Color color)
{
    const auto channel = [](float value) { return static_cast<uint32_t>(Math::ToInt(value * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

} // namespace BrellowEngine::Extensions
