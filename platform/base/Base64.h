#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes, held in strings, as text that survives any channel.
namespace Platform::Base64 {

/// Padded, without line breaks.
std::string Encode(std::string_view bytes);
/// None when the text is not padded Base64. Blanks are skipped.
std::optional<std::string> Decode(std::string_view text);

} // namespace Platform::Base64
