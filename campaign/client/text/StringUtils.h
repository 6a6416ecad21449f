#pragma once

#include "campaign/client/Flags.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Lengths count UTF-16 units.
namespace VantrixOrbiqSDK::StringUtils {

enum class ToSnakeCaseFlags { None = 0, SeparateConsecutiveUppercase = 1, Everything = 1 };

/// Nothing, a number, a text, or a list of such values.
struct Value : std::variant<std::monostate, int, std::string, std::vector<Value>> {
    using variant::variant;
};

/// The first `length` characters and then `sequence`, when the text is longer than that.
std::string Truncate(std::string_view str, size_t length, std::string_view sequence = "...");
/// `sequence` and then the last `length` characters, when the text is longer than that.
std::string TruncateReverse(std::string_view str, size_t length, std::string_view sequence = "...");

/// Each character outside ASCII becomes a question mark.
std::string ToASCII(std::string_view str);

/// Without the flag, a run of capitals counts as one word: "HTTPServer" gives "http_server".
std::string ToSnakeCase(std::string_view str, ToSnakeCaseFlags flags = ToSnakeCaseFlags::None);

std::string& AppendObject(std::string& builder, const Value& value);
/// Appends "{ 1, { 2, 3 } }".
std::string& AppendList(std::string& builder, const std::vector<Value>& list);

/// Turns CR LF, LF CR and a lone CR into LF.
std::string SimplifyNewlines(std::string_view value);

} // namespace VantrixOrbiqSDK::StringUtils
