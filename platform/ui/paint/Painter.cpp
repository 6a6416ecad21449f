/*
 * Turns rectangles, tiles and convex shapes into the vertices, indices and batches of the draw
 * list. Begin comes first, because SetBrush needs the target's size to convert the clip and to
 * find the density. Quads and tiles all end in DrawConvex, which trims the shape by the cuts and
 * then by the clip, and adds what is left as a fan of triangles. Snap, Pixels and DrawTile follow
 * the density and grid of the latest brush.
 */
#include "platform/ui/paint/Painter.h"

namespace Platform {
namespace {

// Neighbouring densities differ by a factor of about 1.26, the cube root of two.
constexpr float DensitiesPerOctave = 3;

uint8_t Byte(float share)
{
    return static_cast<uint8_t>(Math::Clamp01(share) * 255 + 0.5f);
}

} // namespace

void Painter::Begin(Vec2 pixelSize)
{
    _pixelSize = pixelSize;
    _list.vertices.clear();
    _list.indices.clear();
    _list.batches.clear();
}

void Painter::SetBrush(const Brush& brush)
{
    _brush = brush;
    _cuts.clear();
    // The bounds are rounded to whole pixels first. An edge at pixel 480 of 1920 becomes -0.5.
    _clipMin = glm::round(brush.clip.bounds.Min()) / _pixelSize * 2.f - 1.f;
    _clipMax = glm::round(brush.clip.bounds.Max()) / _pixelSize * 2.f - 1.f;

    // Takes the depth at the brush's origin for the whole shape. The lower bound on w keeps the
    // division finite when the origin is level with the camera or behind it.
    const Vec2 toPixels = _pixelSize / (2 * std::max(brush.toClip[3].w, 0.001f));
    const Vec2 xAxis = Vec2(brush.toClip[0]) * toPixels;
    const Vec2 yAxis = Vec2(brush.toClip[1]) * toPixels;
    // How far the axes are from an upright, unscaled brush, in pixels. With a rest scale of 0 the
    // test below cannot pass, so such brushes never get a pixel grid.
    const float stray = Math::Distance(xAxis, {brush.restScale, 0}) + Math::Distance(yAxis, {0, brush.restScale});
    if (stray < brush.restScale * 0.001f) {
        _density = brush.restScale;
        _gridOrigin = Vec2(brush.toClip[3]) * toPixels + _pixelSize / 2.f;
        return;
    }

    // Few sizes, so that a tween or a zoom does not flood the atlas.
    const float base = brush.restScale > 0 ? brush.restScale : 1;
    // With a rest scale of 2 and an axis 3 pixels long, this is 0.585 octaves, or 1.755 steps;
    // rounded up to 2, they give a density of 3.17. Taking off 0.1 keeps a tiny excess from moving
    // to the next step. An axis of no length gives minus infinity, which the limit catches.
    const float octaves = std::log2(std::max(Math::Length(xAxis), Math::Length(yAxis)) / base);
    const float limit = brush.restScale > 0 ? 2 : 10;
    const float steps = std::ceil(std::fmin(std::fmax(octaves, -limit), limit) * DensitiesPerOctave - 0.1f);
    _density = base * std::exp2(steps / DensitiesPerOctave);
    _gridOrigin.reset();
}

Vec2 Painter::Snap(Vec2 point) const
{
    // Slightly off the half, where layouts often land, so that rounding errors cannot make an edge flicker.
    return _gridOrigin ? (glm::floor(point * _density + *_gridOrigin + 0.52f) - *_gridOrigin) / _density : point;
}

int Painter::Pixels(float length) const
{
    constexpr int largest = 300;
    return Math::Clamp(Math::RoundToInt(length * _density), 0, largest);
}

std::span<const Painter::Point> Painter::Cut(std::span<const Point> points, Vec3 line)
{
    // Positive on the side that is kept, zero on the line itself.
    const auto side = [line](const Point& point) { return glm::dot(line, Vec3(point.position, 1)); };
    if (std::ranges::all_of(points, [&](const Point& point) { return side(point) >= 0; }))
        return points;

    // The points may be a view of `_cutPoints` from the cut before, so they are copied before that
    // buffer is cleared. For the same reason a returned span holds only until the next cut.
    _uncutPoints.assign(points.begin(), points.end());
    _cutPoints.clear();
    for (size_t i = 0; i < _uncutPoints.size(); ++i) {
        const Point& a = _uncutPoints[i];
        const Point& b = _uncutPoints[(i + 1) % _uncutPoints.size()];
        if (side(a) >= 0)
            _cutPoints.push_back(a);
        if ((side(a) >= 0) != (side(b) >= 0)) {
            // With sides of 3 and -1, t is 0.75. One side is negative and the other is not, so the
            // divisor cannot be zero.
            const float t = side(a) / (side(a) - side(b));
            _cutPoints.push_back(
                {Math::Lerp(a.position, b.position, t), Math::Lerp(a.uv, b.uv, t), Math::Lerp(a.color, b.color, t)});
        }
    }
    return _cutPoints;
}

std::span<const Painter::Point> Painter::CutToClip(std::span<const Point> points)
{
    const Mat4& toClip = _brush.toClip;
    // One row of the matrix for points (x, y, 0, 1), hence no third column. Comparing x with w
    // times the bound, instead of dividing by w, keeps the test a straight line in brush space,
    // even in perspective.
    const auto row = [&](int index) { return Vec3(toClip[0][index], toClip[1][index], toClip[3][index]); };
    for (const int axis : {Horizontal, Vertical}) {
        points = Cut(points, row(axis) - row(3) * _clipMin[axis]);
        points = Cut(points, row(3) * _clipMax[axis] - row(axis));
    }
    return points;
}

void Painter::DrawConvex(std::span<const Point> points, const Texture* texture)
{
    for (const Vec3& line : _cuts)
        points = Cut(points, line);
    points = CutToClip(points);
    // A shape that is cut away entirely leaves no vertices and starts no batch.
    if (points.size() < 3)
        return;

    const auto first = static_cast<uint32_t>(_list.vertices.size());
    for (const Point& point : points) {
        const Color color = point.color * _brush.tint;
        // Colours are multiplied by their alpha: full red at alpha 0.5 is stored as 128, 0, 0,
        // 128.
        const float alpha = Math::Clamp01(color.a);
        _list.vertices.push_back({_brush.toClip * Vec4(point.position, 0, 1),
                                  point.uv,
                                  {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(alpha)},
                                  {Byte(_brush.grey), Byte(_brush.silhouette)}});
    }

    const DrawList::State state{texture, _brush.clip.softMask, _brush.testsDepth};
    // Shapes in a row with the same state share a batch. Only the last batch is compared, since
    // reusing an earlier one would change the order of drawing.
    if (_list.batches.empty() || _list.batches.back().state != state)
        _list.batches.push_back({state, _list.indices.size()});
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4. This covers the shape only because it
    // is convex, which cutting by lines preserves.
    for (uint32_t i = 2; i < points.size(); ++i)
        _list.indices.insert(_list.indices.end(), {first, first + i - 1, first + i});
    _list.batches.back().indexCount += 3 * (points.size() - 2);
}

void Painter::DrawQuad(const Rect& rect, const Rect& uv, const Shade& shade, const Texture* texture)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const Vec2 max = rect.Max();
    const Color bottom = shade.At(rect.y);
    const Color top = shade.At(max.y);
    const Point corners[] = {{rect.Min(), uv.Min(), bottom},
                             {{rect.x, max.y}, {uv.x, uv.Max().y}, top},
                             {max, uv.Max(), top},
                             {{max.x, rect.y}, {uv.Max().x, uv.y}, bottom}};
    DrawConvex(corners, texture);
}

void Painter::DrawTile(const Rect& rect, const Atlas::Tile& tile, Color color)
{
    // An empty tile, as for a glyph that could not be loaded, draws nothing, and would otherwise
    // divide by zero below.
    if (tile.area.width <= 0)
        return;
    // Half a texel of the clear border comes along, so that filtered edges are not cut off.
    const Vec2 border = _gridOrigin ? Vec2() : Vec2(0.5f);
    // The border in units of the rectangle: 20 texels across 10 units grow by 0.25 on each side,
    // so the scale of the picture stays the same.
    const Vec2 grown = border * rect.Size() / tile.area.Size();
    const float side = Atlas::Side;
    DrawQuad(Rect::FromMinMax(rect.Min() - grown, rect.Max() + grown),
             Rect::FromMinMax((tile.area.Min() - border) / side, (tile.area.Max() + border) / side), {color, color});
}

void Painter::DrawTexture(const Rect& rect, const Texture& texture, Color color)
{
    DrawQuad(Snap(rect), {0, 0, 1, 1}, {color, color}, &texture);
}

} // namespace Platform
