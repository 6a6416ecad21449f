#pragma once

#include "platform/render/TriangleList.h"
#include "platform/render/gl/Gl.h"

#include <optional>
#include <unordered_map>

namespace Platform::Gl {

/// The soft shadows of everything that stands still. For each point of the ground it holds how high the thing is that
/// hides the sun from there. It is baked on the processor, a tile at a time as tiles come into view or change, so a
/// frame pays one texture read for it. The texture wraps around, which lets it follow the camera over any land.
class ShadowMap {
public:
    static constexpr float WORLD_SIZE = 256;

    using Solids = std::vector<std::shared_ptr<const TriangleList>>;

    void Add(uint64_t id, Solids solids, const Mat4& world, const Bounds& worldBounds);
    void Remove(uint64_t id);

    void SetSunDirection(Vec3 direction);

    /// How far along x and z a shadow falls for each unit of height.
    Vec2 Slant() const { return _slant; }

    /// Bakes what is missing under that part of the ground, and binds the texture.
    void Bind(const Rect& ground, int unit);

private:
    static constexpr int TILES = 16;
    static constexpr float TILE_SIZE = WORLD_SIZE / TILES;

    struct Caster {
        Solids solids;
        Mat4 world;
        Bounds bounds;
    };

    static Rect AreaOf(Vec2i tile);
    Rect Reach(const Caster& caster) const;
    void Invalidate(const Rect& ground);
    void Bake(Vec2i tile) const;
    void Cast(const TriangleList& triangles, const Mat4& world, Vec2 corner, std::vector<float>& heights) const;

    std::unordered_map<uint64_t, Caster> _casters;
    /// Which tile of the world each tile of the texture holds.
    std::array<std::optional<Vec2i>, TILES * TILES> _baked;
    Vec2 _slant;
    GLuint _texture = 0;
};

} // namespace Platform::Gl
