#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The names of an `enum class` are read from the compiler, for values from -2 to 63. An enumeration with values
/// beyond those lists them all, beside its definition (as a friend, when it is nested in a class):
///
///     constexpr auto EnumValues(ECode) { return std::array{ECode::OK, ECode::NOT_FOUND}; }
///
/// A trailing underscore is not part of the name: `NULL_` is "NULL".
namespace Platform {

struct Enumerator {
    std::string_view name;
    int64_t value;
};

namespace EnumDetail {

constexpr int LOWEST = -2;
constexpr int COUNT = 66;

template <auto... Values>
const char* Spelling()
{
    return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> Parse(std::string_view spelling, std::initializer_list<int64_t> values);

template <class E>
constexpr auto Candidates()
{
    if constexpr (requires { EnumValues(E{}); }) {
        return EnumValues(E{});
    } else {
        std::array<E, COUNT> values{};
        for (int i = 0; i < COUNT; ++i)
            values[i] = static_cast<E>(LOWEST + i);
        return values;
    }
}

template <class E, size_t... I>
std::vector<Enumerator> Read(std::index_sequence<I...>)
{
    constexpr auto values = Candidates<E>();
    return Parse(Spelling<values[I]...>(), {static_cast<int64_t>(values[I])...});
}

std::string Name(std::span<const Enumerator> enumerators, int64_t value);
std::optional<int64_t> Value(std::span<const Enumerator> enumerators, std::string_view name);

} // namespace EnumDetail

/// Every enumerator, by rising value.
template <class E>
std::span<const Enumerator> Enumerators()
{
    static const auto& all =
        *new auto(EnumDetail::Read<E>(std::make_index_sequence<EnumDetail::Candidates<E>().size()>()));
    return all;
}

/// The enumerator's name, or the number of a value that has none.
template <class E>
std::string EnumName(E value)
{
    return EnumDetail::Name(Enumerators<E>(), static_cast<int64_t>(value));
}

/// The enumerator of exactly this name.
template <class E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int64_t> value = EnumDetail::Value(Enumerators<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace Platform
