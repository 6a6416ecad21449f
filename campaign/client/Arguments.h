#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace VantrixOrbiqSDK {

/// A text whose absence differs from its being empty, as when it is written as JSON null.
using OptionalText = std::optional<std::string>;

inline bool IsNullOrEmpty(const OptionalText& text)
{
    return !text || text->empty();
}

/// A caller's mistake. The message ends with the name of the parameter.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(std::string_view parameter, std::string_view message)
        : std::invalid_argument(std::string(message) + " (parameter '" + std::string(parameter) + "')")
    {}
};

/// Refuses an empty handle, pointer, optional or callback.
template <class T>
void RequireArgument(const T& value, std::string_view parameter)
{
    if (!value)
        throw ArgumentError(parameter, "A value is required.");
}

} // namespace VantrixOrbiqSDK
