#include "platform/ui/Label.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/RichText.h"
#include "tests/platform/ui/UiTest.h"

namespace {

using Labels = UiTest;

TextLayout Shaped(std::string_view text, const TextStyle& style = {})
{
    TextLayout layout;
    layout.Shape(text, style);
    return layout;
}

TEST(RichText, ReadsKnownTagsClosedOrNotAndShowsTheRest)
{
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

    const TextLayout nested = Shaped("<#FF0000>a<#0000FF>b</color>c</color>d");
    EXPECT_EQ(nested.Glyphs()[2].color, Color::Red);
    EXPECT_EQ(nested.Glyphs()[3].color, std::nullopt);
    EXPECT_FLOAT_EQ(Shaped("<mspace=0.65em>11:10").Measure().x, 5 * 0.65f * 40);
}

TEST(RichText, EscapedTextShowsAsItStandsWithinTheTagsAroundIt)
{
    for (const std::string_view outside :
         {"<b>a</b>", "<size=300%>big", "<#FF000000>gone</color>", "a<b", "<<b>>", "</b></i>x", "<br><link=x>y", "<"}) {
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
    for (const std::string_view emoji : {"🐠", "👩🏽‍🔬", "❤️", "🇩🇪"}) {
        const TextLayout layout = Shaped(emoji);
        EXPECT_EQ(layout.Glyphs().at(0).font->GetFace(), Font::Face::Emoji) << emoji;
        EXPECT_EQ(std::ranges::count_if(layout.Glyphs(), [](const auto& glyph) { return glyph.advance > 0; }), 1);
    }
}

TEST(RichText, WrapsThenShrinksAndSplitsAWordOnlyAtItsSmallest)
{
    TextLayout words = Shaped("Feed the hungry penguins");
    words.Arrange(words.Measure());
    EXPECT_EQ(words.LineCount(), 1);
    words.Arrange({340, 100});
    EXPECT_EQ(words.LineCount(), 2);
    EXPECT_EQ(words.FontSize(), 40);

    TextLayout word = Shaped("Forschungsunterseeboot");
    word.Arrange({380, 200});
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_LT(word.FontSize(), 40);
    EXPECT_FALSE(word.Overflows());
    word.Arrange({200, 200});
    EXPECT_EQ(word.FontSize(), 26);
    EXPECT_EQ(word.LineCount(), 2);
    EXPECT_TRUE(word.Overflows());
    word.Arrange({-5, 0});
    EXPECT_EQ(word.LineCount(), 22);
}

TEST_F(Labels, FindTheLinkUnderATouch)
{
    Show(R"(- {name: Terms, Label: "<link=\"https://a.example/?x=1\">First</link>\nplain\n<link=b>Last"})");
    const Handle<Label> label = Get<Label>("Terms");
    EXPECT_EQ(label->CharacterCount(), 16);
    EXPECT_EQ(label->LinkAt({270, 504}), "https://a.example/?x=1");
    EXPECT_EQ(label->LinkAt({270, 480}), std::nullopt);
    EXPECT_EQ(label->LinkAt({270, 456}), "b");
    EXPECT_EQ(label->LinkAt({400, 456}), std::nullopt);
}

} // namespace
