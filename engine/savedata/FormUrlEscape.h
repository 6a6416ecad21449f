#pragma once

#include <string>
#include <string_view>

namespace BrellowEngine {

/// The escaping of texts in save buffers and packed forms, which stored data depends on: '+' for a space, and
/// lower-case `%xx` for all but letters, digits and `-._()*~`. `Url::Unescape` undoes it.
std::string FormUrlEscape(std::string_view text);

} // namespace BrellowEngine
