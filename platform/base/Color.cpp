/*
 * Converts colours between channels, hue and hex text. Parse turns a name into its hex form and
 * reads that by the same path as any other hex text, while the hex writers share one rounding step
 * that clamps, so channels outside 0 to 1 still give two digits each.
 */
#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace Platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000"},     {"blue", "#00F"},      {"brown", "#A52A2A"},     {"cyan", "#0FF"},      {"green", "#008000"},
    {"grey", "#808080"},   {"gray", "#808080"},   {"lightblue", "#ADD8E6"}, {"lime", "#0F0"},      {"magenta", "#F0F"},
    {"orange", "#FFA500"}, {"purple", "#800080"}, {"red", "#F00"},          {"silver", "#C0C0C0"}, {"teal", "#008080"},
    {"white", "#FFF"},     {"yellow", "#FF0"},
};

int ToByte(float channel)
{
    return Math::RoundToInt(Math::Clamp01(channel) * 255);
}

} // namespace

Color Color::FromHsv(float hue, float saturation, float value)
{
    const auto channel = [&](float offset) {
        // Each channel is the same trapezoid over the six sectors of the hue, shifted by its
        // offset. At hue 0 red is at sector 5 and keeps the full value, while green at 3 and blue
        // at 1 drop to value * (1 - saturation).
        const float sector = Math::Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Math::Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Vec3 Color::ToHsv() const
{
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // Greys and black have no hue, and would divide by zero below.
    if (range == 0 || value == 0)
        return {0, 0, value};
    const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    // The sector is negative for reds that lean to blue: (1, 0, 0.5) gives -0.5, which wraps to a
    // hue of about 0.917.
    return {Math::Repeat(sector / 6, 1), range / value, value};
}

std::optional<Color> Color::Parse(std::string_view text)
{
    // Names match in lower case only.
    for (const auto& [name, hex] : NamedColors)
        if (text == name)
            return Parse(hex);
    if (!text.starts_with('#'))
        return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return {};

    const size_t width = text.size() > 4 ? 2 : 1;
    // Opacity stays at 255 when the text has no digits for it.
    int bytes[] = {0, 0, 0, 255};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const std::string_view digits = text.substr(i * width, width);
        uint8_t value = 0;
        // Stopping short of the end means that a character was not a hex digit.
        if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end())
            return {};
        // A single digit counts as doubled: A is 10, and 10 * 17 = 170 = 0xAA.
        bytes[i] = width == 1 ? value * 17 : value;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHexRgb() const
{
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}
std::string Color::ToHexRgba() const
{
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(a));
}

} // namespace Platform
