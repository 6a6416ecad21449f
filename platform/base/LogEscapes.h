#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Log {

/// A line as the log writes it. The game's own texts keep their line breaks and tabs; any other control or format
/// character that reached one, say through an exception that quotes a reply, is written as an escape before it reaches
/// a listener or the terminal, and so is a long run of marks. Bytes that are not UTF-8 stay as they are. None where
/// there is nothing to escape, which is nearly always.
std::optional<std::string> Escaped(std::string_view text);

} // namespace Platform::Log
