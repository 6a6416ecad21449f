/*
 * Follows text from tagged source to glyphs on screen. The RichText tests need no scene: they
 * shape a string into a TextLayout, arrange it in a box and read back its glyphs, line count and
 * font size. The Labels tests load a Label through UiTest and ask it about links and about the
 * area that it paints. Arranging may wrap, shrink, split or cut what shaping produced, so tests
 * that compare the two keep an unarranged copy.
 */
#include "platform/ui/Label.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/RichText.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/Painted.h"

namespace {

using Labels = UiTest;

// The layout is shaped but not arranged, so no box has wrapped, shrunk or cut it yet. With the
// default style its font size is 40.
TextLayout Shaped(std::string_view text, const TextStyle& style = {})
{
    TextLayout layout;
    layout.Shape(text, style);
    return layout;
}

TEST(RichText, ReadsKnownTagsClosedOrNotAndShowsTheRest)
{
    // Known tags vanish, even a closing one with nothing to close, while unknown names, bad values
    // and a lone bracket stay as text. A byte that is not valid UTF-8 shows as U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a</b><i>b", "ab"},
        {"12/<size=75%>40", "12/40"},
        {"<#FF000080>a</color></color><color=white>b<color=\"#00FF00\">c", "abc"},
        {"<mspace=0.65em>09:05</mspace>", "09:05"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<wave>a<size=big><#nope><>", "<wave>a<size=big><#nope><>"},
        {"a\xFF<", "a\xEF\xBF\xBD<"},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(Text::ToUtf8(Shaped(source).Characters()), shown);

    // Colours nest: closing the blue of b brings back the red for c, and the second closing tag
    // leaves d with no colour of its own.
    const TextLayout nested = Shaped("<#FF0000>a<#0000FF>b</color>c</color>d");
    EXPECT_EQ(nested.Glyphs()[2].color, Color::Red);
    EXPECT_EQ(nested.Glyphs()[3].color, std::nullopt);
    // Each of the five characters advances 0.65 of the font size of 40, the narrow colon too,
    // which makes 130.
    EXPECT_FLOAT_EQ(Shaped("<mspace=0.65em>11:10").Measure().x, 5 * 0.65f * 40);
}

TEST(RichText, EscapedTextShowsAsItStandsWithinTheTagsAroundIt)
{
    for (const std::string_view outside :
         {"<b>a</b>", "<size=300%>big", "<#FF000000>gone</color>", "a<b", "<<b>>", "</b></i>x", "<br><link=x>y", "<"}) {
        // The escaped text stands between live tags. A tag that leaked out of it would change the
        // italics, size, colour, link or weight of its glyphs, and one that swallowed the closing
        // tag after it would spoil the z.
        const TextLayout layout = Shaped("<i>" + RichText::Escape(outside) + "</i><b>z", {.size = 40});
        EXPECT_EQ(Text::ToUtf8(layout.Characters()), std::string(outside) + "z");
        const std::span glyphs = layout.Glyphs();
        for (const auto& glyph : glyphs.first(glyphs.size() - 1)) {
            EXPECT_TRUE(glyph.italic && glyph.scale == 1 && !glyph.color && glyph.link < 0) << outside;
            EXPECT_FALSE(glyph.font->GetFace() == Font::Face::Bold) << outside;
        }
        EXPECT_FALSE(glyphs.back().italic) << outside;
        EXPECT_EQ(glyphs.back().font->GetFace(), Font::Face::Bold) << outside;
    }
}

TEST(RichText, JoinedEmojiAreOneGlyph)
{
    // These cover a joined sequence with a skin tone, a variation selector and a flag made of two
    // letters. Shaping may leave further glyphs for a sequence, so only those with an advance are
    // counted.
    for (const std::string_view emoji : {"🐠", "👩🏽‍🔬", "❤️", "🇩🇪"}) {
        const TextLayout layout = Shaped(emoji);
        EXPECT_EQ(layout.Glyphs().at(0).font->GetFace(), Font::Face::Emoji) << emoji;
        EXPECT_EQ(std::ranges::count_if(layout.Glyphs(), [](const auto& glyph) { return glyph.advance > 0; }), 1);
    }
}

TEST(RichText, WrapsThenShrinksAndSplitsAWordOnlyAtItsSmallest)
{
    TextLayout words = Shaped("Feed the hungry penguins");
    // A box of exactly the measured size must hold the text in one line, so measuring and
    // arranging have to agree to the last fraction.
    words.Arrange(words.Measure());
    EXPECT_EQ(words.LineCount(), 1);
    // Wrapping comes before shrinking: two lines fit here, so the size stays at 40.
    words.Arrange({340, 100});
    EXPECT_EQ(words.LineCount(), 2);
    EXPECT_EQ(words.FontSize(), 40);

    TextLayout word = Shaped("Forschungsunterseeboot");
    word.Arrange({380, 200});
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_LT(word.FontSize(), 40);
    EXPECT_FALSE(word.Overflows());
    // At 26, two lines take 57.2 of the 200 in height, yet the layout reports that it overflows,
    // because the word had to be split.
    word.Arrange({200, 200});
    EXPECT_EQ(word.FontSize(), 26);
    EXPECT_EQ(word.LineCount(), 2);
    EXPECT_TRUE(word.Overflows());
    // A width below zero still ends: each of the 22 letters gets a line of its own.
    word.Arrange({-5, 0});
    EXPECT_EQ(word.LineCount(), 22);
}

/// Whether each glyph that shows lies in the area, from its baseline to the top of its capitals.
bool LiesWithin(const TextLayout& layout, Vec2 area)
{
    return std::ranges::all_of(layout.Glyphs(), [&](const TextLayout::Glyph& glyph) {
        // Positions start at the area's lower left corner, and advances and heights are in parts
        // of the font size. Blank glyphs may stick out, descenders are not looked at, and a layout
        // without glyphs passes, so callers check the line count as well.
        const Vec2 from = glyph.position;
        const Vec2 to = from + Vec2(glyph.advance, glyph.scale * Font::CapHeight) * layout.FontSize();
        return layout.IsBlank(glyph) || (from.x >= 0 && from.y >= 0 && to.x <= area.x + 0.01f && to.y <= area.y);
    });
}

TEST(RichText, CutsWhatDoesNotFitAtItsSmallestAfterTheLastLineThatDoesWithAnEllipsis)
{
    const std::string words = "Feed the hungry penguins before the seals wake up and the gulls come for the fish";
    const std::string code(200, 'X');
    const std::string red = "<#FF0000>" + words;
    struct Case {
        std::string_view text;
        TextStyle style;
        Vec2 area;
        bool isCut;
        /// At 26, a line takes 31.2 and the last one 26.
        int lines;
    };
    // In a height of 40, one line of 26 fits but two need 57.2. In 62, two lines would fit, but
    // the second is empty, so the cut falls back to the end of "Feed". The unbroken code gets
    // three lines in 100, as 88.4 fits and 119.6 does not, and all six in 200, as they take 182. A
    // width of 4 has no room even for the ellipsis, hence no line at all.
    const Case cases[] = {
        {words, {.ellipsis = true}, {600, 200}, false, 3},
        {words, {.ellipsis = true}, {600, 40}, true, 1},
        {words, {.wrap = false, .ellipsis = true}, {600, 200}, true, 1},
        {words, {.ellipsis = true}, {4, 200}, true, 0},
        {"Feed\n\npenguins", {.ellipsis = true}, {600, 62}, true, 1},
        {code, {.ellipsis = true}, {600, 100}, true, 3},
        {code, {.ellipsis = true}, {600, 200}, false, 6},
        {red, {.ellipsis = true}, {600, 40}, true, 1},
    };
    const uint32_t ellipsis = Shaped("…").Glyphs().at(0).id;
    for (const Case& each : cases) {
        const TextLayout whole = Shaped(each.text, each.style);
        TextLayout layout = whole;
        layout.Arrange(each.area);
        EXPECT_TRUE(LiesWithin(layout, each.area)) << each.text;
        EXPECT_EQ(layout.LineCount(), each.lines) << each.text;
        EXPECT_EQ(layout.IsCut(), each.isCut) << each.text;
        // Without a cut all glyphs remain, and with no line left there are none, not even the
        // ellipsis, so the checks below would have no last glyph to read.
        if (!each.isCut || each.lines == 0) {
            EXPECT_EQ(layout.Glyphs().size(), each.isCut ? 0 : whole.Glyphs().size()) << each.text;
            continue;
        }
        // What shows is the text's beginning, and the ellipsis takes the look of the glyph before it.
        const std::span shown = layout.Glyphs();
        EXPECT_LT(shown.size(), whole.Glyphs().size()) << each.text;
        EXPECT_TRUE(std::ranges::equal(shown.first(shown.size() - 1), std::span(whole.Glyphs()).first(shown.size() - 1),
                                       [](const auto& a, const auto& b) { return a.id == b.id; }))
            << each.text;
        EXPECT_EQ(shown.back().id, ellipsis) << each.text;
        // Blanks before the cut are dropped, so the ellipsis follows a glyph that shows.
        EXPECT_FALSE(layout.IsBlank(shown[shown.size() - 2])) << each.text;
        EXPECT_EQ(shown.back().color, shown[shown.size() - 2].color) << each.text;
    }

    // A larger box brings the whole text back, and a cut text still measures whole.
    TextLayout layout = Shaped(words, {.ellipsis = true});
    layout.Arrange({600, 40});
    const Vec2 whole = layout.Measure(600);
    layout.Arrange(whole);
    EXPECT_FALSE(layout.IsCut());
    // The text is plain ASCII with one glyph to a byte, so spaces at the line breaks must keep
    // their glyphs too.
    EXPECT_EQ(layout.Glyphs().size(), words.size());
    layout.Arrange({600, 40});
    EXPECT_EQ(layout.Measure(600), whole);

    // Without the ellipsis style nothing is removed, and the glyphs run out of the box instead.
    TextLayout uncut = Shaped(words);
    uncut.Arrange({600, 40});
    EXPECT_TRUE(uncut.Overflows());
    EXPECT_FALSE(uncut.IsCut());
    EXPECT_FALSE(LiesWithin(uncut, {600, 40}));
}

TEST_F(Labels, FindTheLinkUnderATouch)
{
    Show(R"(- {name: Terms, Label: "<link=\"https://a.example/?x=1\">First</link>\nplain\n<link=b>Last"})");
    const Handle<Label> label = Get<Label>("Terms");
    // Line breaks count and tags do not: 5 + 1 + 5 + 1 + 4.
    EXPECT_EQ(label->CharacterCount(), 16);
    // A line is 48 canvas units high, which is 24 pixels, so the three lines lie 24 apart around
    // the screen's middle at 480. The last touch is level with "Last" but beside it.
    EXPECT_EQ(label->LinkAt({270, 504}), "https://a.example/?x=1");
    EXPECT_EQ(label->LinkAt({270, 480}), std::nullopt);
    EXPECT_EQ(label->LinkAt({270, 456}), "b");
    EXPECT_EQ(label->LinkAt({400, 456}), std::nullopt);
}

/// Letters, each with 40 marks piled on it, taken in turn from these.
std::string Piled(std::u32string_view marks, int letters)
{
    std::u32string text;
    for (int letter = 0; letter < letters; ++letter) {
        text += U'a';
        for (size_t mark = 0; mark < 40; ++mark)
            text += marks[mark % marks.size()];
    }
    return Text::ToUtf8(text);
}

TEST_F(Labels, ThatPromiseToKeepToTheirBoxKeepMarksPiledOnALetterThereToo)
{
    Show("- {name: Name, Label: {ellipsis: true, outline: 4, outlineColor: FFFFFF}}");
    const Handle<Label> label = Get<Label>("Name");
    struct Case {
        std::string_view pile;
        std::string text;
        Vec2 box;
    };
    // A pile of acute accents leans to the right as it grows.
    const Case cases[] = {
        {"above", Piled(U"\u0301", 5), {600, 120}},
        {"below", Piled(U"\u0323", 5), {600, 120}},
        {"above and below", Piled(U"\u0301\u0323\u0308\u0327", 5), {600, 120}},
        {"up to the side", Piled(U"\u0301", 1), {60, 600}},
        {"slanted, up to the side", "<i>" + Piled(U"\u0301", 1), {60, 600}},
    };
    for (const Case& each : cases) {
        Get("Name")->SetSize(each.box);
        label->SetText(each.text);
        const Rect box = Get("Name")->ScreenRect();
        const std::optional<Rect> painted = PaintedRect(*label);
        ASSERT_TRUE(painted) << each.pile;
        EXPECT_TRUE(painted->x >= box.x - 0.01f && painted->y >= box.y - 0.01f &&
                    painted->Max().x <= box.Max().x + 0.01f && painted->Max().y <= box.Max().y + 0.01f)
            << "marks piled " << each.pile << " paint [" << painted->x << ", " << painted->Max().x << "] x ["
            << painted->y << ", " << painted->Max().y << "] in [" << box.x << ", " << box.Max().x << "] x [" << box.y
            << ", " << box.Max().y << "]";
    }

    // Letters, emoji and the accents of ordinary words show as they would without the promise, even where they reach
    // a little beyond a box that fits them tightly.
    Get("Name")->SetSize({600, 40});
    for (const std::string_view text : {"Grüße aus Äquatorien", "Cafe\u0301 🐠 gyp", "Vie\u0323\u0302t Nam"}) {
        label->SetText(text);
        const std::optional<Rect> promised = PaintedRect(*label);
        // The same text is painted in the same box without the promise, and the switch goes back
        // on because the next text uses the same label.
        label->SetEllipsis(false);
        EXPECT_EQ(promised, PaintedRect(*label)) << text;
        label->SetEllipsis(true);
    }
}

} // namespace
