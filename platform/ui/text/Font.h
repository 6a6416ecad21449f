#pragma once

#include "platform/ui/paint/Atlas.h"

#include <memory>
#include <string_view>

namespace Platform {

/// One of the game's typefaces. Each is opened when it is first asked for; a missing file throws.
class Font {
public:
    enum class Face { Regular, Bold, Monospace, Emoji };

    /// Lengths are in text sizes.
    struct Shaped {
        uint32_t glyph = 0;
        int character = 0;
        float advance = 0;
        Vec2 offset;
    };

    static Font& Get(Face face);
    ~Font();

    Face GetFace() const { return _face; }
    bool Has(char32_t character) const;
    std::vector<Shaped> Shape(std::u32string_view text) const;

    /// `shift` moves the glyph right by part of a pixel, and `outline` thickens it by that many pixels.
    Bitmap Rasterise(uint32_t glyph, float pixelSize, float shift, float outline) const;
    /// At most as large as the font holds it.
    Bitmap RasteriseEmoji(uint32_t glyph, int pixelHeight) const;
    /// The glyph rasteriser draws any polygon as well. The points are in pixels.
    static Bitmap RasterisePolygon(std::span<const Vec2> points);

    static const char* FileOf(Face face);

    static constexpr int EmojiPixels = 128;
    static constexpr float EmojiAspect = 136.f / 128;
    /// The height of capitals, by which text is centred.
    static constexpr float CapHeight = 0.7f;

private:
    struct Handles;

    explicit Font(Face face);

    Face _face;
    std::unique_ptr<Handles> _handles;
};

} // namespace Platform
