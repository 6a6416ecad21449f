/*
 * Turns a 64-bit state into numbers, directions and identifiers. Each draw advances that state
 * through `Bits`, so a seeded run repeats only if the same draws are made in the same order.
 */
#include "platform/base/Random.h"

#include <fmt/format.h>
#include <random>

namespace Platform {

// SplitMix64. The standard distributions differ between libraries, so a seed would not give the same run everywhere.
uint64_t RandomSource::Bits()
{
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double RandomSource::Fraction()
{
    // The top 53 bits are what a double holds exactly, so the largest result stays below 1.
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

int RandomSource::Range(int min, int max)
{
    // The span is taken in double, as it may not fit an int. Cutting towards zero makes Range(5,
    // 2) give 5, 4 or 3.
    return static_cast<int>(min + static_cast<int64_t>(Fraction() * (static_cast<double>(max) - min)));
}

float RandomSource::Range(float min, float max)
{
    return static_cast<float>(min + Fraction() * (static_cast<double>(max) - min));
}

namespace Random {

RandomSource& Source()
{
    static RandomSource source = [] {
        std::random_device device;
        return RandomSource(uint64_t{device()} << 32 | device());
    }();
    return source;
}

void Seed(uint64_t seed)
{
    Source() = RandomSource(seed);
}

Vec3 InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding at the
    // centre.
    return direction * std::cbrt(Value());
}

Vec3 OnUnitSphere()
{
    // Bands of equal height on a sphere have equal area, so an even height spreads the points
    // evenly.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Math::Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

std::string NewUuid()
{
    const uint64_t high = Source().Bits();
    const uint64_t low = Source().Bits();
    // The fixed 4 is the version; the mask and 0x8000 set the variant, so the fourth group starts
    // with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

} // namespace Random
} // namespace Platform
