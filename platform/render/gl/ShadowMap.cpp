/*
 * Projects triangles along the sunlight onto the ground and keeps, per texel, the height and cover
 * of what blocks the sun. Add, Remove and SetSunDirection bake nothing and only forget the tiles
 * they affect; Bind then bakes what the requested ground lacks and leaves the texture bound. World
 * tiles wrap into a grid of 16 by 16 slots, in step with the texture's own repeat.
 */
#include "platform/render/gl/ShadowMap.h"

#include "platform/render/Raster.h"

namespace Platform::Gl {

namespace {

constexpr int TILE_TEXELS = 128;
/// Each texel averages a square of samples this wide, taken at twice its own resolution.
constexpr int BLUR = 4;
constexpr int MARGIN = BLUR / 2 - 1;
// Texel x averages samples 2x to 2x + 3, so the last one, 127, ends at sample 257: hence 256
// samples and one of margin on each side.
constexpr int SAMPLES = TILE_TEXELS * 2 + MARGIN * 2;
/// Lawns, paths and floors lie below this, and cast nothing.
constexpr float LOWEST_CASTER = 0.26f;
constexpr float HEIGHT_STEP = 0.1f;
// Keeps the division in SetSunDirection away from zero, and the shadow of a unit direction within
// 1 / 0.3, about 3.3 units per unit of height.
constexpr float LOWEST_SUN = 0.3f;

struct Texel {
    uint8_t height = 0;
    uint8_t cover = 0;
};

Texel Average(const std::vector<float>& heights, int left, int bottom)
{
    float sum = 0;
    int covered = 0;
    for (int y = bottom; y < bottom + BLUR; ++y) {
        for (int x = left; x < left + BLUR; ++x) {
            const float height = heights[y * SAMPLES + x];
            sum += height;
            covered += height > 0;
        }
    }
    if (covered == 0)
        return {};
    // Only covered samples count towards the height, so an edge thins out without sinking: 4 of 16
    // samples at height 2 give 20 and 63. Heights from 25.5 up are stored as 255.
    return {static_cast<uint8_t>(std::min(sum / covered / HEIGHT_STEP + 0.5f, 255.f)),
            static_cast<uint8_t>(covered * 255 / (BLUR * BLUR))};
}

} // namespace

void ShadowMap::Add(uint64_t id, Solids solids, const Mat4& world, const Bounds& worldBounds)
{
    // Forgets the tiles under the old shadow too, even when the new solids are too low to cast
    // one.
    Remove(id);
    if (worldBounds.Max().y > LOWEST_CASTER)
        Invalidate(Reach(_casters[id] = {std::move(solids), world, worldBounds}));
}

void ShadowMap::Remove(uint64_t id)
{
    if (const auto removed = _casters.extract(id))
        Invalidate(Reach(removed.mapped()));
}

void ShadowMap::SetSunDirection(Vec3 direction)
{
    const Vec2 slant = Vec2(direction.x, direction.z) / std::max(-direction.y, LOWEST_SUN);
    // Compared with the slant in use, not with the last direction given, so slow movement adds up
    // until it counts.
    if (glm::distance(slant, _slant) > 0.01f) {
        _slant = slant;
        _baked = {};
    }
}

Rect ShadowMap::AreaOf(Vec2i tile)
{
    return Rect::FromMinMax(Vec2(tile) * TILE_SIZE, Vec2(tile + 1) * TILE_SIZE);
}

Rect ShadowMap::Reach(const Caster& caster) const
{
    constexpr float SOFT_EDGE = 0.5f;
    const Vec3 min = caster.bounds.Min();
    const Vec3 max = caster.bounds.Max();
    const Vec2 fall = _slant * max.y;
    // With a slant of 0.5 along x, a box from 10 to 12 whose top is at 4 casts 2 further, so it
    // reaches from 9.5 to 14.5.
    return Rect::FromMinMax(Vec2(min.x, min.z) + glm::min(fall, 0.f) - SOFT_EDGE,
                            Vec2(max.x, max.z) + glm::max(fall, 0.f) + SOFT_EDGE);
}

void ShadowMap::Invalidate(const Rect& ground)
{
    for (std::optional<Vec2i>& tile : _baked) {
        if (tile && AreaOf(*tile).Overlaps(ground))
            tile.reset();
    }
}

void ShadowMap::Bind(const Rect& ground, int unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    if (_texture == 0) {
        constexpr int SIDE = TILES * TILE_TEXELS;
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, SIDE, SIDE, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
        // Sunlit everywhere until baked, a row of tiles at a time: a whole map's worth of zeros would cost as much
        // memory again as the texture, just when the park is loading.
        const std::vector<Texel> sunlit(SIDE * TILE_TEXELS);
        for (int row = 0; row < SIDE; row += TILE_TEXELS)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, SIDE, TILE_TEXELS, GL_RG, GL_UNSIGNED_BYTE, sunlit.data());
        // The default filter needs mipmaps, without which the texture would be incomplete. The
        // default wrap mode, repeat, is relied on.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, _texture);

    const Vec2i middle = glm::floor(ground.Center() / TILE_SIZE);
    // At most 16 tiles each way, so that no two share a slot. Ground from -400 to 400 spans tiles
    // -25 to 25 and gets -8 to 7.
    const Vec2i first = glm::max(Vec2i(glm::floor(ground.Min() / TILE_SIZE)), middle - TILES / 2);
    const Vec2i last = glm::min(Vec2i(glm::floor(ground.Max() / TILE_SIZE)), first + (TILES - 1));
    for (Vec2i tile = first; tile.y <= last.y; ++tile.y) {
        for (tile.x = first.x; tile.x <= last.x; ++tile.x) {
            // Works below zero too, as TILES is a power of two: tile -1 goes to slot 15, and 17 to
            // slot 1.
            const Vec2i slot = tile & (TILES - 1);
            if (std::exchange(_baked[slot.y * TILES + slot.x], tile) != tile)
                Bake(tile);
        }
    }
}

void ShadowMap::Cast(const TriangleList& triangles, const Mat4& world, Vec2 corner, std::vector<float>& heights) const
{
    constexpr float SAMPLES_PER_UNIT = TILE_TEXELS * 2 / TILE_SIZE;
    std::vector<Vec3> points;
    points.reserve(triangles.vertices.size());
    for (const Vertex& vertex : triangles.vertices) {
        const Vec3 point = Math::TransformPoint(world, vertex.position);
        const Vec2 onGround = Vec2(point.x, point.z) + _slant * point.y;
        // At 16 samples per unit and with the corner at 32, a ground point at 33 lands on sample
        // 17.
        points.emplace_back((onGround - corner) * SAMPLES_PER_UNIT + static_cast<float>(MARGIN), point.y);
    }
    const std::vector<uint32_t>& indices = triangles.indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        if (std::max({a.z, b.z, c.z}) < LOWEST_CASTER)
            continue;
        RasteriseTriangle(a, b, c, SAMPLES, SAMPLES, [&](int x, int y, Vec3 weights) {
            float& height = heights[y * SAMPLES + x];
            height = std::max(height, glm::dot(weights, Vec3(a.z, b.z, c.z)));
        });
    }
}

void ShadowMap::Bake(Vec2i tile) const
{
    const Rect area = AreaOf(tile);
    std::vector<float> heights;
    for (const auto& [id, caster] : _casters) {
        if (!Reach(caster).Overlaps(area))
            continue;
        heights.resize(SAMPLES * SAMPLES);
        for (const auto& triangles : caster.solids)
            Cast(*triangles, caster.world, area.Min(), heights);
    }

    std::vector<Texel> texels(TILE_TEXELS * TILE_TEXELS);
    // With no caster in reach, heights stays empty and the texels stay zero, which means full sun.
    for (int y = 0; y < TILE_TEXELS && !heights.empty(); ++y) {
        for (int x = 0; x < TILE_TEXELS; ++x)
            texels[y * TILE_TEXELS + x] = Average(heights, x * 2, y * 2);
    }
    const Vec2i corner = (tile & (TILES - 1)) * TILE_TEXELS;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, TILE_TEXELS, TILE_TEXELS, GL_RG, GL_UNSIGNED_BYTE,
                    texels.data());
}

} // namespace Platform::Gl
