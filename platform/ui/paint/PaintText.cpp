/*
 * Draws text and emoji as tiles from the atlas. DrawText hands each visible glyph to DrawGlyph or
 * DrawEmojiGlyph; these ask the atlas for a tile under a key of whole numbers, with a callback
 * that rasterises it through Font, and pass the tile to DrawTile. Both depend on the density and
 * pixel grid that SetBrush worked out, so a brush has to be set first.
 */
#include "platform/base/Text.h"
#include "platform/ui/paint/Painter.h"
#include "platform/ui/text/Font.h"

namespace Platform {
namespace {

/// Glyphs are kept at this many places within a pixel, and sizes in as many steps, so that spacing stays even.
constexpr int Phases = 4;
// Text of size 100 at density 4 would need 400 pixels; it is rasterised at density 2.2 instead, as
// 220, and stretched.
constexpr float LargestGlyphPixels = 220;
constexpr float Slant = 0.2f;
/// Of the text's size.
constexpr float EmojiHeight = 1.1f;

bool IsEmoji(const TextLayout::Glyph& glyph)
{
    return glyph.font->GetFace() == Font::Face::Emoji;
}

/// It goes with the glyph before it, as a combining accent does, and takes no room of its own.
bool IsMark(const TextLayout::Glyph& glyph)
{
    return glyph.advance == 0;
}

} // namespace

void Painter::DrawEmojiGlyph(const Rect& rect, uint32_t glyph, Color color)
{
    const int height = Math::Clamp(Pixels(rect.height), 1, Font::EmojiPixels);
    const auto tile = _atlas.Get({Atlas::Kind::Emoji, {static_cast<int>(glyph), height}},
                                 [=] { return Font::Get(Font::Face::Emoji).RasteriseEmoji(glyph, height); });
    // A tile within 1.5 pixels of the wanted width keeps its own size around the same centre, one
    // texel to a pixel, as stretching it by so little would only blur it.
    const bool matchesPixels = _gridOrigin && std::abs(rect.width * _density - tile.area.width) < 1.5f;
    const Vec2 size = matchesPixels ? tile.area.Size() / _density : rect.Size();
    const Vec2 min = Snap(rect.Center() - size / 2.f);
    DrawTile(Rect::FromMinMax(min, min + size), tile, color);
}

void Painter::DrawEmoji(const Rect& rect, std::string_view emoji, Color color)
{
    // Each distinct string is shaped once. Only its first glyph is kept, and `at(0)` throws when
    // the string shapes to no glyph.
    auto known = _emojiGlyphs.find(emoji);
    if (known == _emojiGlyphs.end())
        known = _emojiGlyphs.emplace(emoji, Font::Get(Font::Face::Emoji).Shape(Text::ToUtf32(emoji)).at(0).glyph).first;
    DrawEmojiGlyph(rect, known->second, color);
}

void Painter::DrawGlyph(const TextLayout::Glyph& glyph, Vec2 pen, float size, float outline, Color color,
                        const std::optional<Rect>& within)
{
    const float density = std::min(_density, LargestGlyphPixels / size);
    int phase = 0;
    if (_gridOrigin && density == _density) {
        // A pen at pixel 10.6 is rounded to 10.5, which gives phase 2 and moves the pen back to
        // pixel 10. The tile itself then holds the half pixel, so it can still be drawn on the
        // grid. Rounding comes before the floor, so 10.9 becomes pixel 11 with phase 0, not phase
        // 4.
        const float x = std::round((pen.x * density + _gridOrigin->x) * Phases) / Phases;
        phase = Math::ToInt((x - std::floor(x)) * Phases);
        pen = {(std::floor(x) - _gridOrigin->x) / density, Snap(pen).y};
    }

    // In quarter pixels, and at least one whole pixel: 12.1 pixels become 48 steps, or 12 pixels.
    // The outline is rounded up, so a thin one does not vanish.
    const int sizeSteps = std::max(Phases, Math::RoundToInt(size * density * Phases));
    const int outlineSteps = Math::CeilToInt(outline * density * Phases);
    const Atlas::TileKey key{
        Atlas::Kind::Glyph,
        {static_cast<int>(glyph.font->GetFace()), static_cast<int>(glyph.id), sizeSteps, phase, outlineSteps}};
    // The rasteriser gets the rounded values of the key, not the exact ones, so that a tile looks
    // the same whichever glyph asked for it first.
    const auto tile = _atlas.Get(key, [&] {
        const Vec3 pixels = Vec3(sizeSteps, phase, outlineSteps) / float{Phases};
        return glyph.font->Rasterise(glyph.id, pixels.x, pixels.y, pixels.z);
    });

    const Mat4 upright = _brush.toClip;
    // A point moves right by 0.2 of its height above the pen. The second line takes away what the
    // pen's own height would add, so the baseline stays where it is.
    if (glyph.italic) {
        _brush.toClip[1] += upright[0] * Slant;
        _brush.toClip[3] -= upright[0] * Slant * pen.y;
    }
    const size_t cuts = _cuts.size();
    if (within) {
        // The cuts come before the slant, so their sides lean against it.
        const float lean = glyph.italic ? Slant : 0;
        KeepSide(within->Min(), {0, 1});
        KeepSide(within->Max(), {0, -1});
        // For italics the normal is (1, 0.2): 10 units above the pen, points pass from 2 units
        // left of the edge, and the slant then carries them back onto it.
        KeepSide({within->x, pen.y}, {1, lean});
        KeepSide({within->Max().x, pen.y}, {-1, -lean});
    }
    const Vec2 min = pen + tile.origin / density;
    DrawTile(Rect::FromMinMax(min, min + tile.area.Size() / density), tile, color);
    // Only the cuts added here go; those that the caller set with KeepSide still hold for the next
    // glyph.
    _cuts.resize(cuts);
    _brush.toClip = upright;
}

void Painter::DrawText(const TextLayout& text, Vec2 origin, const TextLook& look)
{
    // The pen is in brush units, while a glyph's offset and scale are in text sizes and so are
    // multiplied by the font size.
    const auto forEachGlyph = [&](auto draw) {
        for (const TextLayout::Glyph& glyph : text.Glyphs()) {
            if (glyph.character < look.visibleCharacters && !text.IsBlank(glyph))
                draw(glyph, origin + glyph.position + glyph.offset * text.FontSize(), glyph.scale * text.FontSize());
        }
    };
    const auto within = [&](const TextLayout::Glyph& glyph) { return IsMark(glyph) ? look.marksWithin : std::nullopt; };

    // All outlines are drawn before any fill, so that a glyph's outline cannot cover the letter
    // beside it. Emoji get none.
    if (look.outline > 0) {
        const Color color = look.outlineColor.WithAlpha(look.outlineColor.a * look.color.a);
        forEachGlyph([&](const TextLayout::Glyph& glyph, Vec2 pen, float size) {
            if (!IsEmoji(glyph))
                DrawGlyph(glyph, pen, size, look.outline, color, within(glyph));
        });
    }
    forEachGlyph([&](const TextLayout::Glyph& glyph, Vec2 pen, float size) {
        if (!IsEmoji(glyph)) {
            const Color color = glyph.color ? glyph.color->WithAlpha(glyph.color->a * look.color.a) : look.color;
            return DrawGlyph(glyph, pen, size, 0, color, within(glyph));
        }
        // Centred on the glyph's advance and on half the height of a capital, so that the emoji
        // lines up with the letters around it.
        const Vec2 centre = pen + Vec2(glyph.advance * text.FontSize(), size * Font::CapHeight) / 2.f;
        const Vec2 half = Vec2(Font::EmojiAspect, 1) * (size * EmojiHeight / 2);
        DrawEmojiGlyph(Rect::FromMinMax(centre - half, centre + half), glyph.id, Color::White.WithAlpha(look.color.a));
    });
}

} // namespace Platform
