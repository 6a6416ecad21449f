/*
 * Draws rounded rectangles, panels and polygons from coverage pictures that are rasterised once
 * and kept in the atlas. Tiles are keyed by sizes in whole pixels, so shapes of different extent
 * share a corner. One bottom left corner serves all four by mirroring, and the stretch between
 * them repeats its straight edge. DrawPanel stacks these pieces from back to front: shadow, lip,
 * face, outline.
 */
#include "platform/ui/paint/Painter.h"
#include "platform/ui/text/Font.h"

#include <bit>

namespace Platform {
namespace {

/// Texels beyond the curve of a corner, where its straight edges are sampled.
constexpr int Straight = 2;
constexpr float LipDarkness = 0.76f;
/// Of the shadow's spread.
constexpr float ShadowDrop = 0.4f;

/// The bottom left corner of a rounded rectangle, from `margin` pixels outside it to `reach` pixels inside.
/// `cover` turns the distance from the edge, negative inside, into coverage.
template <class Cover>
Bitmap MakeCorner(int radius, int margin, int reach, Cover cover)
{
    Bitmap bitmap(Vec2i(margin + reach + Straight), Vec2i(-margin));
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // `out` runs from the centre of the corner's circle to the centre of the pixel,
            // positive towards the outside. With radius 4 and margin 1, the first column has out.x
            // = 4.5; along the straight edge that is a distance of 0.5, and the next column has
            // -0.5. A solid corner covers these with 0 and 1, so the edge is sharp.
            const Vec2 out = Vec2(radius + margin) - Vec2(x, y) - 0.5f;
            const float distance = Math::Length(glm::max(out, 0.f)) + std::min(std::max(out.x, out.y), 0.f) - radius;
            bitmap.Cover(x, y, static_cast<uint8_t>(Math::Clamp01(cover(distance)) * 255 + 0.5f));
        }
    }
    return bitmap;
}

Bitmap SolidCorner(int radius)
{
    return MakeCorner(radius, 1, radius + 1, [](float distance) { return 0.5f - distance; });
}

Bitmap RingCorner(int radius, int thickness)
{
    // The smaller of the outer and the inner edge's coverage wins. With thickness 2, a distance of
    // -1 is fully covered, and 0 and -2 are half covered. The reach allows for an outline thicker
    // than the radius.
    return MakeCorner(radius, 1, std::max(radius, thickness) + 1,
                      [=](float distance) { return std::min(0.5f - distance, 0.5f + distance + thickness); });
}

Bitmap ShadowCorner(int radius, int spread)
{
    return MakeCorner(radius + spread / 2, spread, radius + spread, [=](float distance) {
        // Falls from 1 at `spread` inside the edge to 0 at `spread` outside, with 0.5 on the edge
        // itself; the polynomial flattens both ends. The spread must not be 0.
        const float t = Math::Clamp01(0.5f - distance / (2.f * spread));
        return t * t * t * (t * (t * 6 - 15) + 10);
    });
}

Rect Shrunk(const Rect& rect, float by)
{
    return Insets{by, by, by, by}.Shrink(rect);
}

float HalfOfShorterSide(const Rect& rect)
{
    return std::min(rect.width, rect.height) / 2;
}

} // namespace

void Painter::DrawCorners(const Rect& rect, const Atlas::Tile& corner, const Shade& shade, bool isHollow)
{
    if (corner.area.width <= 0 || HalfOfShorterSide(rect) <= 0)
        return;

    // The origin is minus the margin, so shrinking by it makes the rectangle grow to take in the
    // soft border.
    const Rect outer = Shrunk(rect, corner.origin.x / _density);
    // Ends between the two straight texels, which are alike, so that filtering there does not pick
    // up the curve. The limit of half the size keeps the corners of a small rectangle from
    // overlapping, and uvInner follows it.
    const Vec2 cell = glm::min(Vec2((corner.area.width - Straight + 1) / _density), outer.Size() / 2.f);
    const Vec2 edges[] = {outer.Min(), outer.Min() + cell, outer.Max() - cell, outer.Max()};
    const Vec2 uvOuter = corner.area.Min() / float{Atlas::Side};
    const Vec2 uvInner = uvOuter + cell * _density / float{Atlas::Side};
    // Going back from inner to outer mirrors the corner. The middle cells have the same coordinate
    // at both ends and so stretch a single line of the tile.
    const Vec2 uvs[] = {uvOuter, uvInner, uvInner, uvOuter};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (isHollow && x == 1 && y == 1)
                continue;
            DrawQuad(Rect::FromMinMax({edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}),
                     Rect::FromMinMax({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}), shade);
        }
    }
}

void Painter::DrawRounded(const Rect& rect, float radius, const Shade& shade)
{
    const int pixels = Pixels(std::min(radius, HalfOfShorterSide(rect)));
    DrawCorners(rect, _atlas.Get({Atlas::Kind::Corner, {pixels}}, [=] { return SolidCorner(pixels); }), shade, false);
}

void Painter::DrawPanel(const Rect& area, const PanelStyle& style, Color color)
{
    const Rect rect = Snap(area);
    const float radius = std::min(style.radius, HalfOfShorterSide(rect));
    const int radiusPixels = Pixels(radius);
    const Color bottom = style.bottomColor ? style.bottomColor->WithAlpha(style.bottomColor->a * color.a) : color;

    if (const int spread = Pixels(style.shadow); spread > 0) {
        const Color shadow = style.shadowColor.WithAlpha(style.shadowColor.a * color.a);
        const Rect dropped{rect.x, rect.y - style.shadow * ShadowDrop, rect.width, rect.height};
        const auto tile = _atlas.Get({Atlas::Kind::Shadow, {radiusPixels, spread}},
                                     [=] { return ShadowCorner(radiusPixels, spread); });
        // The middle is left out when the bottom colour is opaque after tinting, as it would be
        // painted over.
        DrawCorners(dropped, tile, {shadow, shadow}, bottom.a * _brush.tint.a >= 1);
    }

    // The face ends under the outline, so that its colour does not fringe the outer edge.
    const int thickness = style.outline > 0 ? std::max(1, Pixels(style.outline)) : 0;
    // Whole pixels: an outline of 3 covers 1 pixel of the face, and an outline of 1 covers none.
    const float hidden = static_cast<float>(thickness / 2) / _density;
    Rect face = Shrunk(rect, hidden);
    if (style.lip > 0) {
        const Color lip = bottom * Color{LipDarkness, LipDarkness, LipDarkness};
        const float height = static_cast<float>(Pixels(style.lip)) / _density;
        // Lip and face have the same size, one raised above the other. For a height of 40 and a
        // lip of 6 both are 34 high, and the lowest 6 of the lip stay in sight.
        DrawRounded({face.x, face.y, face.width, face.height - height}, radius - hidden, {lip, lip});
        face = {face.x, face.y + height, face.width, face.height - height};
    }
    if (color.a > 0)
        DrawRounded(face, radius - hidden, {bottom, color, face});

    if (thickness > 0) {
        const auto tile = _atlas.Get({Atlas::Kind::Ring, {radiusPixels, thickness}},
                                     [=] { return RingCorner(radiusPixels, thickness); });
        // The outline keeps its own alpha, so a panel with a clear face still shows its frame.
        DrawCorners(rect, tile, {style.outlineColor, style.outlineColor}, true);
    }
}

void Painter::DrawPolygon(std::span<const Vec2> points, Color color)
{
    if (color.a <= 0)
        return;

    constexpr float largestReach = 400;
    // Starts at 1, so that the division below also holds for no points or for points at the
    // origin.
    float reach = 1;
    uint32_t hash = 0;
    for (const Vec2& point : points) {
        reach = std::max({reach, std::abs(point.x), std::abs(point.y)});
        // The rotation makes the order of the points count. The tile's key holds this hash in
        // place of the points.
        hash = (std::rotl(hash, 7) ^ std::hash<float>()(point.x)) * 16777619 + std::hash<float>()(point.y);
    }
    // Limits the picture to 400 texels from the origin on each axis: points that reach 1000 are
    // rasterised at a density of at most 0.4 and enlarged when drawn.
    const float density = std::min(_density, largestReach / reach);

    const auto tile = _atlas.Get({Atlas::Kind::Polygon, {static_cast<int>(hash), std::bit_cast<int>(density)}}, [&] {
        std::vector<Vec2> pixels(points.begin(), points.end());
        for (Vec2& point : pixels)
            point *= density;
        return Font::RasterisePolygon(pixels);
    });
    // The origin is snapped, not the points, so that the tile's texels fall on whole pixels at
    // full density.
    const Vec2 min = Snap(Vec2()) + tile.origin / density;
    DrawTile(Rect::FromMinMax(min, min + tile.area.Size() / density), tile, color);
}

} // namespace Platform
