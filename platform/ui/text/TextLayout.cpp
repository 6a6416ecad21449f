/*
 * Turns tagged text into glyphs, breaks them into lines and gives each glyph a place in a box.
 * `Shape` has to come first; after it, `Arrange` and `Measure` can run repeatedly on the same
 * glyphs, because advances and line widths are in text sizes and are multiplied by a font size
 * only at the end. `Arrange` searches for a size that fits, cuts what still overflows if the style
 * has an ellipsis, and then sets the positions that `LinkAt` reads. A cut alters the glyph list
 * itself, so both methods undo it before they break lines.
 */
#include "platform/ui/text/TextLayout.h"

#include "platform/ui/text/Font.h"
#include "platform/ui/text/RichText.h"

namespace Platform {
namespace {

constexpr char32_t Joiner = 0x200D;
constexpr char32_t AsEmoji = 0xFE0F;
constexpr char32_t Keycap = 0x20E3;
constexpr float TabWidth = 2;
/// Keeps a text from wrapping in a box that was measured for it.
constexpr float Tolerance = 0.01f;
// From sizes 26 and 40, six halvings leave a gap of 14 / 64, about 0.22, which is finer than the
// whole sizes that `Arrange` rounds down to.
constexpr int ShrinkSteps = 6;
constexpr char32_t Ellipsis = 0x2026;

Font& FontAt(std::u32string_view text, size_t index, Font& preferred)
{
    const char32_t character = text[index];
    const bool asksForEmoji = index + 1 < text.size() && text[index + 1] == AsEmoji;
    // ASCII skips the lookup, yet a "1" followed by U+FE0F still goes to the emoji font if that
    // has it. When no font has the character, the preferred one is returned anyway.
    if (!asksForEmoji && (character < 0x80 || preferred.Has(character)))
        return preferred;
    for (const Font::Face face : {Font::Face::Emoji, Font::Face::Monospace}) {
        if (Font::Get(face).Has(character))
            return Font::Get(face);
    }
    return preferred;
}

/// Where the stretch of characters ends that this font shows.
size_t EndOfStretch(std::u32string_view text, size_t first, Font& font, Font& preferred)
{
    size_t end = first + 1;
    for (; end < text.size(); ++end) {
        // These stay with what precedes them, so "1", U+FE0F, U+20E3 reaches the font in one call
        // and can become a single glyph.
        const bool continues = text[end] == Joiner || text[end] == AsEmoji || text[end] == Keycap;
        if (!continues && &FontAt(text, end, preferred) != &font)
            break;
    }
    return end;
}

} // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& style)
{
    RichText rich = RichText::Parse(text, style);
    _style = style;
    _characters = std::move(rich.characters);
    _links = std::move(rich.links);
    _glyphs.clear();
    _lines.clear();
    // Left over from the old text, these would make the next `Uncut` append its glyphs to the new
    // ones.
    _cutOff.clear();
    _cutAt.reset();
    for (const TextRun& run : rich.runs)
        ShapeRun(run);

    _ellipsis.reset();
    if (style.ellipsis) {
        using enum Font::Face;
        Font& font = Font::Get(style.monospace ? Monospace : style.bold ? Bold : Regular);
        const Font::Shaped shaped = font.Shape(std::u32string(1, Ellipsis)).at(0);
        _ellipsis = Glyph{.font = &font, .id = shaped.glyph, .advance = shaped.advance, .offset = shaped.offset};
    }
}

void TextLayout::ShapeRun(const TextRun& run)
{
    using enum Font::Face;
    Font& preferred = Font::Get(_style.monospace ? Monospace : run.bold ? Bold : Regular);
    const std::u32string_view text = std::u32string_view(_characters).substr(run.first, run.end - run.first);

    for (size_t first = 0; first < text.size();) {
        Font& font = FontAt(text, first, preferred);
        const size_t end = EndOfStretch(text, first, font, preferred);
        for (Font::Shaped shaped : font.Shape(text.substr(first, end - first))) {
            // `shaped.character` counts from the stretch: with a run at 10, a stretch at 3 and a
            // character of 2, the index is 15.
            const int index = static_cast<int>(run.first + first) + shaped.character;
            if (_characters[index] < ' ') {
                shaped.advance = _characters[index] == '\t' ? TabWidth : 0;
            } else if (run.pitch > 0 && shaped.advance > 0) {
                // Half of the added width goes before the glyph: a pitch of 0.6 and an advance of
                // 0.4 shift it by 0.1. Marks without an advance keep none.
                shaped.offset.x += (run.pitch - shaped.advance) / 2;
                shaped.advance = run.pitch;
            }
            _glyphs.push_back({&font, shaped.glyph, index, run.scale, shaped.advance * run.scale,
                               shaped.offset * run.scale, run.color, run.italic, run.link});
        }
        first = end;
    }
}

bool TextLayout::IsBlank(const Glyph& glyph) const
{
    return _characters[glyph.character] <= ' ';
}

void TextLayout::AddLine(size_t first, size_t end)
{
    Line line{first, end, 0, first == end ? 1.f : 0.f};
    float pen = 0;
    for (size_t i = first; i < end; ++i) {
        pen += _glyphs[i].advance;
        line.scale = std::max(line.scale, _glyphs[i].scale);
        // The width grows only at visible glyphs, so trailing blanks do not push aligned text
        // aside.
        if (!IsBlank(_glyphs[i]))
            line.width = pen;
    }
    _lines.push_back(line);
}

bool TextLayout::BreakLines(float width)
{
    _lines.clear();
    bool wordsAreWhole = true;
    size_t first = 0;
    size_t lastBreak = 0;
    float pen = 0;
    float penAtBreak = 0;
    for (size_t i = 0; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        // Blanks may hang over the edge, and marks without an advance stay with their base. `i >
        // first` gives each line at least one glyph, however narrow the box.
        if (_style.wrap && i > first && !IsBlank(glyph) && glyph.advance > 0 && pen + glyph.advance > width) {
            const bool hasBreak = lastBreak > first;
            wordsAreWhole &= hasBreak;
            AddLine(first, hasBreak ? lastBreak : i);
            first = _lines.back().end;
            // What follows the break moves to the new line: ten placed glyphs of width 1 with a
            // break after the fifth leave a pen of 5.
            pen = hasBreak ? pen - penAtBreak : 0;
        }
        pen += glyph.advance;

        const char32_t character = _characters[glyph.character];
        // "well-known" may break after its hyphen, but the sign of " -5" stays with its number.
        const bool isHyphen = character == '-' && i > first && !IsBlank(_glyphs[i - 1]);
        // The newline is the last glyph of its own line, so a text that ends in one gets no empty
        // line after it.
        if (character == '\n') {
            AddLine(first, i + 1);
            first = i + 1;
            pen = 0;
        } else if (IsBlank(glyph) || isHyphen) {
            lastBreak = i + 1;
            penAtBreak = pen;
        }
    }
    if (first < _glyphs.size())
        AddLine(first, _glyphs.size());
    return wordsAreWhole;
}

Vec2 TextLayout::Extent() const
{
    Vec2 extent;
    for (const Line& line : _lines)
        extent = {std::max(extent.x, line.width), extent.y + line.scale * _style.lineSpacing};
    return extent;
}

Vec2 TextLayout::Measure(float width)
{
    // This replaces the lines and drops a cut, so `Arrange` has to run again before its results
    // are read.
    Uncut();
    BreakLines((width + Tolerance) / _style.size);
    return Extent() * _style.size;
}

bool TextLayout::TryFit(float fontSize, Vec2 area)
{
    _fontSize = fontSize;
    const Vec2 room = (area + Tolerance) / fontSize;
    const bool wordsAreWhole = BreakLines(room.x);
    // The gap between lines is not needed above the first and below the last.
    const Vec2 needed = Extent() - Vec2(0, _style.lineSpacing - 1);
    // A split word counts as overflow, so text shrinks before it lets a word be split.
    _overflows = !_lines.empty() && (!wordsAreWhole || needed.x > room.x || needed.y > room.y);
    return !_overflows;
}

void TextLayout::Cut(Vec2 room)
{
    size_t kept = 0;
    // Leaves out one gap, as `TryFit` does: at a spacing of 1.2, one line takes 1 and two take
    // 2.2.
    float height = 1 - _style.lineSpacing;
    while (kept < _lines.size()) {
        height += _lines[kept].scale * _style.lineSpacing;
        if (height > room.y)
            break;
        // A line that is too wide, which only a text that does not wrap has, ends the text.
        if (_lines[kept++].width > room.x)
            break;
    }
    if (kept == _lines.size() && _lines.back().width <= room.x)
        return; // It only had to split a word.

    // The ellipsis follows the last glyph that leaves room for it on its line, and takes its look.
    for (; kept > 0; --kept) {
        const Line& line = _lines[kept - 1];
        float pen = 0;
        size_t end = line.first;
        for (size_t i = line.first; i < line.end; ++i) {
            pen += _glyphs[i].advance;
            if (!IsBlank(_glyphs[i]) && pen + _ellipsis->advance * _glyphs[i].scale <= room.x)
                end = i + 1;
        }
        // Nothing visible on this line leaves room for the ellipsis, so the line above is tried.
        if (end == line.first)
            continue;

        // The copy also keeps the link, so the ellipsis of a cut link can still be hit.
        Glyph ellipsis = _glyphs[end - 1];
        ellipsis.font = _ellipsis->font;
        ellipsis.id = _ellipsis->id;
        ellipsis.advance = _ellipsis->advance * ellipsis.scale;
        ellipsis.offset = _ellipsis->offset * ellipsis.scale;
        // `line` refers into `_lines`, which is resized before the value is needed.
        const size_t first = line.first;
        CutAt(end);
        _glyphs.push_back(ellipsis);
        _lines.resize(kept - 1);
        AddLine(first, _glyphs.size());
        return;
    }
    // Not even one glyph fits beside the ellipsis.
    CutAt(0);
    _lines.clear();
}

void TextLayout::CutAt(size_t end)
{
    _cutOff.assign(_glyphs.begin() + static_cast<ptrdiff_t>(end), _glyphs.end());
    _glyphs.resize(end);
    _cutAt = end;
}

void TextLayout::Uncut()
{
    if (!_cutAt)
        return;
    // The resize drops the ellipsis: ten glyphs cut at 6 are 7 with it, go back to 6, and regain
    // their 4.
    _glyphs.resize(*std::exchange(_cutAt, std::nullopt));
    _glyphs.insert(_glyphs.end(), _cutOff.begin(), _cutOff.end());
    _cutOff.clear();
}

void TextLayout::Arrange(Vec2 area)
{
    Uncut();
    if (!TryFit(_style.size, area) && _style.minSize < _style.size) {
        // The smallest size is taken as fitting without a test. If it does not fit, the last
        // `TryFit` below finds that out, and also leaves the lines broken for the size that is
        // used.
        float fitting = _style.minSize;
        float tooLarge = _style.size;
        for (int step = 0; step < ShrinkSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (TryFit(middle, area) ? fitting : tooLarge) = middle;
        }
        // Whole sizes let labels share their glyphs.
        TryFit(std::max(_style.minSize, std::floor(fitting)), area);
    }
    if (_overflows && _ellipsis)
        Cut((area + Tolerance) / _fontSize);

    const Vec2 align = PointOf(_style.align);
    const float height = Extent().y * _fontSize;
    // Y runs upwards: a height of 60 in an area of 100, aligned at 0.5, has its top at 80.
    float top = height + (area.y - height) * align.y;
    for (const Line& line : _lines) {
        const float size = line.scale * _fontSize;
        // Centers the capitals in the line's height, with equal space above them and below the
        // baseline; `LinkAt` relies on the same split.
        Vec2 pen((area.x - line.width * _fontSize) * align.x, top - size * (_style.lineSpacing + Font::CapHeight) / 2);
        for (size_t i = line.first; i < line.end; ++i) {
            _glyphs[i].position = pen;
            pen.x += _glyphs[i].advance * _fontSize;
        }
        top -= size * _style.lineSpacing;
    }
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const
{
    for (const Glyph& glyph : _glyphs) {
        const float size = glyph.scale * _fontSize;
        const float below = size * (_style.lineSpacing - Font::CapHeight) / 2;
        const Rect cell{glyph.position.x, glyph.position.y - below, glyph.advance * _fontSize,
                        size * _style.lineSpacing};
        if (glyph.link >= 0 && cell.Contains(point))
            return _links[glyph.link];
    }
    return std::nullopt;
}

} // namespace Platform
