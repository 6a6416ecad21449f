#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Text.h"

namespace BrellowEngine {

template <class T>
concept HasStoredText = std::is_enum_v<T> || std::convertible_to<T, Platform::Text::Argument>;

/// The text in which a value is saved: the same in every locale, and exact for floating-point numbers.
template <HasStoredText T>
std::string StoredText(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return Platform::EnumName(value);
    else if constexpr (std::floating_point<T>)
        return Platform::Text::RoundTrip(value);
    else
        return Platform::Text::From(value);
}

/// Reads the text of an enumeration: the name of one of its values, or the number of any value.
template <class E>
    requires std::is_enum_v<E>
std::optional<E> ParseStoredEnum(std::string_view text)
{
    if (const std::optional<int> number = Platform::Text::ParseInt(text))
        return static_cast<E>(*number);
    return Platform::ParseEnum<E>(text);
}

/// A parser that gives an optional, in the form that saved lists take: `TryParse<Text::ParseInt>`.
template <auto Parse>
constexpr auto TryParse = [](std::string_view text, auto& value) {
    const auto parsed = Parse(text);
    if (parsed)
        value = *parsed;
    return parsed.has_value();
};

} // namespace BrellowEngine
