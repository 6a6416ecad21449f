/*
 * A plain value of four floats that nothing here clamps, so sums and products may leave the range
 * from 0 to 1 until a conversion to hex limits them. Arithmetic treats opacity like the other
 * channels.
 */
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    // Only declared here, since a constexpr member of the type itself needs the complete type; the
    // definitions follow the struct.
    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow, Cyan, Magenta;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    static Color FromHsv(float hue, float saturation, float value);
    /// Reads `#RGB`, `#RGBA`, `#RRGGBB`, `#RRGGBBAA` or a common colour's English name.
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB" and "RRGGBBAA".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;
    /// Hue, saturation and value, each from 0 to 1.
    glm::vec3 ToHsv() const;
    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Two opaque colours differ by an opacity of 0, so use WithAlpha if the result is to be seen.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades the opacity too: White * 0.5f is half transparent.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares the floats exactly, without tolerance.
    constexpr bool operator==(const Color&) const = default;

    float r = 0;
    float g = 0;
    float b = 0;
    // Opaque unless given, which the three-value constants below rely on.
    float a = 1;
};

inline constexpr Color Color::White{1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
// Parse("green") is the darker #008000, not this.
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
// Slightly warmer than the #FF0 that Parse("yellow") gives.
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

} // namespace Platform
