/*
 * Finds a key by its name, in any mix of cases, and gives nothing for an unknown name. The index
 * in the table is cast to `Key`, so the names must stand in the order of the enum; the assertion
 * checks only their number.
 */
#include "platform/input/Key.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace Platform {

std::optional<Key> KeyFromName(std::string_view name)
{
    // clang-format off
    static constexpr std::string_view names[] = {
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
        "ESCAPE", "ENTER", "SPACE", "TAB", "BACKSPACE", "DELETE", "HOME", "END",
        "LEFT", "RIGHT", "UP", "DOWN", "SHIFT", "CONTROL", "ALT"};
    // clang-format on
    static_assert(std::size(names) == KeyCount);

    for (int i = 0; i < KeyCount; ++i) {
        // Only the given name is raised to capitals, so the table must be written in them. The
        // lengths must match too: "escape" is found, "esc" is not.
        if (std::ranges::equal(name, names[i], [](unsigned char a, char b) { return std::toupper(a) == b; }))
            return static_cast<Key>(i);
    }
    return std::nullopt;
}

} // namespace Platform
