#pragma once

#include "platform/ui/PanelStyle.h"
#include "platform/ui/paint/Atlas.h"
#include "platform/ui/paint/DrawList.h"
#include "platform/ui/text/TextLayout.h"

#include <map>

namespace Platform {

/// Turns the shapes of graphics into a draw list. Shapes are given in the space of the current brush. At rest on the
/// screen they sit on whole pixels; while they turn or grow they are filtered from the next larger size.
class Painter {
public:
    /// Where and how the next shapes show.
    struct Brush {
        Mat4 toClip;
        /// Pixels for each unit when nothing is scaled; 0 in the world.
        float restScale = 0;
        ClipArea clip;
        bool testsDepth = false;
        Color tint = Color::White;
        float grey = 0;
        float silhouette = 0;
    };

    /// A corner of a convex shape.
    struct Point {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    struct TextLook {
        Color color;
        float outline = 0;
        Color outlineColor;
        int visibleCharacters = std::numeric_limits<int>::max();
        /// Marks stand on the glyph before them, and can pile up far above and below its line, where the layout does
        /// not look: given a rectangle, they are cut to it.
        std::optional<Rect> marksWithin;
    };

    /// Starts a new list, for a target of this many pixels.
    void Begin(Vec2 pixelSize);
    const DrawList& List() const { return _list; }
    Atlas& GetAtlas() { return _atlas; }

    void SetBrush(const Brush& brush);
    /// Until the next brush or `KeepAll`, only what lies on the normal's side of the line through the point shows.
    void KeepSide(Vec2 point, Vec2 normal) { _cuts.push_back({normal, -glm::dot(normal, point)}); }
    void KeepAll() { _cuts.clear(); }

    void DrawPanel(const Rect& rect, const PanelStyle& style, Color color);
    void DrawTexture(const Rect& rect, const Texture& texture, Color color);
    void DrawEmoji(const Rect& rect, std::string_view emoji, Color color);
    void DrawPolygon(std::span<const Vec2> points, Color color);
    /// `origin` is the bottom left of the rectangle that the text was arranged in.
    void DrawText(const TextLayout& text, Vec2 origin, const TextLook& look);
    /// Texture coordinates are the atlas's, unless a texture is given.
    void DrawConvex(std::span<const Point> points, const Texture* texture = nullptr);

private:
    /// A colour that changes with height.
    struct Shade {
        Color bottom;
        Color top;
        Rect over{0, 0, 1, 1};

        Color At(float y) const { return Math::Lerp(bottom, top, Math::InverseLerp(over.y, over.Max().y, y)); }
    };

    Vec2 Snap(Vec2 point) const;
    Rect Snap(const Rect& rect) const { return Rect::FromMinMax(Snap(rect.Min()), Snap(rect.Max())); }
    int Pixels(float length) const;
    /// What is left on one side of a line: where its dot product with (x, y, 1) is not negative.
    std::span<const Point> Cut(std::span<const Point> points, Vec3 line);
    std::span<const Point> CutToClip(std::span<const Point> points);

    void DrawQuad(const Rect& rect, const Rect& uv, const Shade& shade, const Texture* texture = nullptr);
    void DrawTile(const Rect& rect, const Atlas::Tile& tile, Color color);
    /// Mirrors a corner into all four, and stretches its inner edges between them.
    void DrawCorners(const Rect& rect, const Atlas::Tile& corner, const Shade& shade, bool isHollow);
    void DrawRounded(const Rect& rect, float radius, const Shade& shade);
    /// Cut to `within`, when there is one.
    void DrawGlyph(const TextLayout::Glyph& glyph, Vec2 pen, float size, float outline, Color color,
                   const std::optional<Rect>& within);
    void DrawEmojiGlyph(const Rect& rect, uint32_t glyph, Color color);

    Atlas _atlas;
    DrawList _list;
    Vec2 _pixelSize;
    Brush _brush;
    /// The brush's clip, from -1 to 1 across the target.
    Vec2 _clipMin;
    Vec2 _clipMax;
    /// Texels for each unit of what is drawn now.
    float _density = 1;
    /// The pixel at the brush's origin, when texels and pixels coincide.
    std::optional<Vec2> _gridOrigin;
    std::vector<Vec3> _cuts;
    std::vector<Point> _cutPoints;
    std::vector<Point> _uncutPoints;
    std::map<std::string, uint32_t, std::less<>> _emojiGlyphs;
};

} // namespace Platform
