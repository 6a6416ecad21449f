#pragma once

#include "platform/ui/Align.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

class Font;
struct TextRun;

struct TextStyle {
    float size = 40;
    /// Text that does not fit shrinks, but not below this.
    float minSize = 26;
    Align align = Align::Center;
    bool bold = false;
    bool wrap = true;
    /// Whether tags are read, or shown as they are.
    bool rich = true;
    bool monospace = false;
    float lineSpacing = 1.2f;
    /// What does not fit even at `minSize` is cut after the last line that does, and ends there in an ellipsis, and
    /// marks piled up beyond the box are cut at its edge, so that nothing is drawn outside the box. For texts of any
    /// length, such as those that a server sends.
    bool ellipsis = false;
};

/// Text turned into glyphs, and those broken into lines in a rectangle.
class TextLayout {
public:
    struct Glyph {
        Font* font = nullptr;
        uint32_t id = 0;
        /// The first character that it stands for.
        int character = 0;
        /// Of the text's size.
        float scale = 1;
        /// In text sizes.
        float advance = 0;
        Vec2 offset;
        std::optional<Color> color;
        bool italic = false;
        int link = -1;
        /// The pen's place on the baseline, from the rectangle's bottom left.
        Vec2 position;
    };

    void Shape(std::string_view text, const TextStyle& style);
    void Arrange(Vec2 area);
    /// What the shaped text needs at its full size, when it may be this wide.
    Vec2 Measure(float width = Math::Infinity);

    const std::u32string& Characters() const { return _characters; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    bool IsBlank(const Glyph& glyph) const;

    // After `Arrange`.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// It is too large even at its smallest size.
    bool Overflows() const { return _overflows; }
    /// It overflowed, and so ends in an ellipsis after the glyphs that fit.
    bool IsCut() const { return _cutAt.has_value(); }
    std::optional<std::string> LinkAt(Vec2 point) const;

private:
    /// Widths are in text sizes.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        float scale = 1;
    };

    void ShapeRun(const TextRun& run);
    /// False when a word had to be split.
    bool BreakLines(float width);
    void AddLine(size_t first, size_t end);
    Vec2 Extent() const;
    bool TryFit(float fontSize, Vec2 area);
    /// Keeps the lines that fit in the room, in text sizes, and ends the last of them in the ellipsis.
    void Cut(Vec2 room);
    /// Takes away the glyphs from there on.
    void CutAt(size_t end);
    /// Brings back what `Cut` took away.
    void Uncut();

    TextStyle _style;
    std::u32string _characters;
    std::vector<std::string> _links;
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    float _fontSize = 0;
    bool _overflows = false;
    /// Shaped with the text, for a style that has one.
    std::optional<Glyph> _ellipsis;
    /// While the text is cut: how many of its glyphs are kept, before the ellipsis, and those that were taken away.
    std::optional<size_t> _cutAt;
    std::vector<Glyph> _cutOff;
};

} // namespace Platform
