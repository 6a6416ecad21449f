/*
 * Searches text within checked bounds and escapes angle brackets.
 */
#include "engine/core/Extensions.h"

namespace BrellowEngine::Extensions {

int SafeIndexOf(std::string_view str, std::string_view otherStr, int startIndex)
{
    // A start equal to the length is refused too, so an empty text gives -1 even when `otherStr`
    // is empty.
    if (startIndex < 0 || startIndex >= std::ssize(str))
        return -1;
    const size_t found = str.find(otherStr, startIndex);
    return found != str.npos ? static_cast<int>(found) : -1;
}

std::string PrintFormatXML(std::string_view xml)
{
    return Text::Replace(Text::Replace(xml, "<", "&lt;"), ">", "&gt;");
}

} // namespace BrellowEngine::Extensions
