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

/// The address that `reference` names when it is read from `base`, as a redirect's Location is; empty when there is
/// none. Read as libcurl reads it, so that it is where a request would go.
std::string Resolve(std::string_view base, std::string_view reference);
/// "scheme://host:port" in lower case, with the scheme's own port where the address names none, so that two forms of
/// one origin compare equal; empty for an address that is not absolute.
std::string OriginOf(std::string_view url);

} // namespace Platform::Url
