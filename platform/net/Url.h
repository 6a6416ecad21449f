#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Url {

using Fields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and `-._~`.
std::string Escape(std::string_view text);
/// Undoes percent-encoding, and reads '+' as a space. A '%' without two digits stays.
std::string Unescape(std::string_view text);
/// `key=value&key=value`, escaped.
std::string EncodeForm(const Fields& fields);

/// In lower case and without the colon; empty when the text does not start with one.
std::string SchemeOf(std::string_view url);
/// Whether the scheme is http or https.
bool IsWeb(std::string_view url);

} // namespace Platform::Url
