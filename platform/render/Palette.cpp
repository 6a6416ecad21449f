/*
 * Turns text into a colour by trying the palette's names first and hex digits after them, then
 * applies the brightness.
 */
#include "platform/render/Palette.h"

#include <charconv>

namespace Platform::Palette {

std::optional<Color> Find(std::string_view text)
{
    // Comes first because it shortens `text`: "coral*0.8" must be looked up as "coral".
    const float brightness = TakeBrightness(text);
    const ContentNode named = ContentNode::Load("models/palette")[text];
    std::optional<Color> color = named ? named.As<Color>() : Color::Parse(text);
    if (!color && (text.size() == 6 || text.size() == 8))
        color = Color::Parse(fmt::format("#{}", text));
    return color ? std::optional(Brightened(*color, brightness)) : std::nullopt;
}

Color Read(const ContentNode& node)
{
    if (const auto color = Find(node.Text()))
        return *color;
    node.Fail(fmt::format("there is no colour '{}'", node.Text()));
}

float TakeBrightness(std::string_view& text)
{
    const size_t star = text.rfind('*');
    if (star == text.npos)
        return 1;
    float brightness = 1;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data() + star + 1, end, brightness);
    // The number must reach the end of the text. Otherwise the text stays uncut, star included.
    if (result.ec != std::errc() || result.ptr != end)
        return 1;
    text = text.substr(0, star);
    return brightness;
}

Color Brightened(Color color, float brightness)
{
    // 0.8 scales the colour down, and 1.25 goes a quarter of the way to white. Alpha is put back
    // because both would change it.
    return (brightness <= 1 ? color * brightness : Math::Lerp(color, Color::White, brightness - 1)).WithAlpha(color.a);
}

} // namespace Platform::Palette
