#pragma once

#include "platform/base/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

/// A colour as the graphics device and textures hold it.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Rgba From(Color color)
    {
        const auto byte = [](float value) { return static_cast<uint8_t>(Math::Clamp01(value) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Rgba&) const = default;
};

/// The colours that differ from one copy of a model to the next.
using Tints = std::array<Rgba, 4>;

/// The one vertex layout that everything in the world is drawn from.
struct Vertex {
    Vec3 position;
    std::array<int8_t, 4> normal{0, 127, 0, 0};
    Rgba color{255, 255, 255, 255};
    /// 0 for none, else one more than the index of the tint that multiplies the colour.
    uint8_t tint = 0;
    /// At 255 the colour ignores light and shade.
    uint8_t glow = 0;
    /// Which of a transition material's states this vertex follows.
    uint8_t surface = 0;
    uint8_t padding = 0;
    /// On water, x is the distance to the bank.
    Vec2 uv;
    /// The part of the texture that a transition plays in: x, y, width and height, in 65535ths.
    std::array<uint16_t, 4> region{0, 0, 65535, 65535};

    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / 127.f; }

    void SetNormal(Vec3 direction)
    {
        const Vec3 scaled = Math::Normalize(direction) * 127.f;
        normal = {static_cast<int8_t>(scaled.x), static_cast<int8_t>(scaled.y), static_cast<int8_t>(scaled.z), 0};
    }

    Color Tinted(const Tints& tints) const
    {
        return tint ? color.ToColor() * tints[tint - 1].ToColor() : color.ToColor();
    }
};

namespace Gl {
class Buffers;
}

/// Triangles ready to draw, clockwise from the front. Shared, and never changed once they are.
struct TriangleList {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Made at the first draw.
    mutable std::shared_ptr<Gl::Buffers> buffers;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    size_t MemorySize() const { return vertices.size() * sizeof(Vertex) + indices.size() * sizeof(uint32_t); }

    /// Adds a transformed copy of another list, still facing outwards when the matrix mirrors it.
    void Append(const TriangleList& other, const Mat4& matrix);
};

inline bool Mirrors(const Mat4& matrix)
{
    return glm::determinant(glm::mat3(matrix)) < 0;
}

} // namespace Platform
