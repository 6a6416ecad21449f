#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace Platform {

/// A sequence of random numbers that is the same on every machine for the same seed. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    uint64_t Bits();
    /// From 0 up to, but without, 1.
    double Fraction();
    /// From `min` up to, but without, `max`; `min` when they are equal. Bounds in the wrong order count down.
    int Range(int min, int max);
    /// Between the bounds, in either order.
    float Range(float min, float max);

private:
    uint64_t _state;
};

/// The game's one random source. It is seeded by the system unless a test or playtest seeds it.
namespace Random {

void Seed(uint64_t seed);
RandomSource& Source();

inline int Range(int min, int max)
{
    return Source().Range(min, max);
}
inline float Range(float min, float max)
{
    return Source().Range(min, max);
}
/// From 0 to 1.
inline float Value()
{
    return Range(0.f, 1.f);
}
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
/// A version 4 UUID in lower case, with hyphens. A seeded run repeats it.
std::string NewUuid();

/// An index into a list of that size, which must not be 0.
inline size_t Index(size_t size)
{
    if (size == 0)
        throw std::out_of_range("There is nothing to pick from");
    return Source().Bits() % size;
}

template <class List>
decltype(auto) Pick(List& list)
{
    return list[Index(std::size(list))];
}

template <class List>
void Shuffle(List& list)
{
    for (size_t left = std::size(list); left > 1; --left)
        std::swap(list[left - 1], list[Index(left)]);
}

} // namespace Random
} // namespace Platform
