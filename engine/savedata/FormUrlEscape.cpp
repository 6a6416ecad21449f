/*
 * Escapes text byte by byte for form encoding: "a b/c" becomes "a+b%2fc", and a real plus becomes
 * "%2b", so it stays distinct from a space.
 */
#include "engine/savedata/FormUrlEscape.h"

#include <fmt/format.h>

namespace BrellowEngine {

std::string FormUrlEscape(std::string_view text)
{
    constexpr std::string_view RESERVED = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string escaped;
    for (const char character : text) {
        // Where `char` is signed, bytes above 127 would be negative and format wrongly.
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ')
            escaped += '+';
        else if (byte < ' ' || byte > '~' || RESERVED.find(character) != RESERVED.npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += character;
    }
    return escaped;
}

} // namespace BrellowEngine
