#pragma once

#include <type_traits>

namespace VantrixOrbiqSDK {

/// The SDK's bit sets are the enumerations that run from `None` to `Everything`.
template <class E>
concept FlagSet = std::is_enum_v<E> && requires {
    E::None;
    E::Everything;
};

template <FlagSet E>
constexpr E operator|(E a, E b)
{
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <FlagSet E>
constexpr E& operator|=(E& a, E b)
{
    return a = a | b;
}

/// Whether the two sets share a bit.
template <FlagSet E>
constexpr bool HasAnyFlag(E value, E required)
{
    return (static_cast<int>(value) & static_cast<int>(required)) != 0;
}

} // namespace VantrixOrbiqSDK
