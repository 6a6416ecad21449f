/*
 * Shortens, re-cases, lists and normalises text. Input is UTF-8 and is widened to UTF-16 or UTF-32
 * where a function must count units or look at whole characters, then narrowed again.
 * `AppendObject` and `AppendList` call each other to write nested values into the caller's
 * builder.
 */
#include "campaign/client/text/StringUtils.h"

#include "campaign/client/Prelude.h"
#include "platform/base/Text.h"

namespace VantrixOrbiqSDK::StringUtils {
namespace {

bool IsCapital(char32_t character)
{
    // A capital is whatever lower-casing changes, so digits and underscores never count as one.
    const std::string text = Text::ToUtf8(std::u32string_view(&character, 1));
    return Text::ToLower(text) != text;
}

} // namespace

std::string Truncate(std::string_view str, size_t length, std::string_view sequence)
{
    const std::u16string units = Text::ToUtf16(str);
    // The limit applies to the kept text alone: "abcdef" with length 3 gives "abc...", which is
    // longer than 3.
    if (length >= units.size())
        return std::string(str);
    return Text::ToUtf8(units.substr(0, length)).append(sequence);
}

std::string TruncateReverse(std::string_view str, size_t length, std::string_view sequence)
{
    const std::u16string units = Text::ToUtf16(str);
    if (length >= units.size())
        return std::string(str);
    return std::string(sequence) + Text::ToUtf8(units.substr(units.size() - length));
}

std::string ToASCII(std::string_view str)
{
    std::string ascii;
    for (const char32_t character : Text::ToUtf32(str))
        ascii += character < 128 ? static_cast<char>(character) : '?';
    return ascii;
}

std::string ToSnakeCase(std::string_view str, ToSnakeCaseFlags flags)
{
    const bool joinRuns = !HasAnyFlag(flags, ToSnakeCaseFlags::SeparateConsecutiveUppercase);
    const std::u32string letters = Text::ToUtf32(str);
    std::u32string separated;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (i > 0 && IsCapital(letters[i])) {
            // In "HTTPServer" the P stands between two capitals and gets no underscore, but the S
            // is followed by a small letter and so starts a new word. With the flag each capital
            // after the first character is split off: "h_t_t_p_server".
            const bool insideRun = IsCapital(letters[i - 1]) && i + 1 < letters.size() && IsCapital(letters[i + 1]);
            if (!(joinRuns && insideRun))
                separated += '_';
        }
        separated += letters[i];
    }
    return Text::ToLower(Text::ToUtf8(separated));
}

std::string& AppendObject(std::string& builder, const Value& value)
{
    if (const auto* list = std::get_if<std::vector<Value>>(&value))
        return AppendList(builder, *list);
    if (const auto* number = std::get_if<int>(&value))
        return builder += Text::From(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return builder += *text;
    // An empty value adds nothing, though a list still writes the separator before it.
    return builder;
}

std::string& AppendList(std::string& builder, const std::vector<Value>& list)
{
    builder += "{ ";
    // The first element is known by its address, so equal values elsewhere in the list still get
    // their comma.
    for (const Value& element : list)
        AppendObject(builder += &element == list.data() ? "" : ", ", element);
    return builder += " }";
}

std::string SimplifyNewlines(std::string_view value)
{
    // Pairs are matched from the end, which decides how a mixed run such as CR LF CR is read.
    std::string reversed;
    while (!value.empty()) {
        // Either pair adds a single LF. CR LF CR loses its final LF CR first and then the lone CR,
        // which leaves two LFs.
        const bool endsInPair = value.ends_with("\r\n") || value.ends_with("\n\r");
        reversed += value.back() == '\r' ? '\n' : value.back();
        value.remove_suffix(endsInPair ? 2 : 1);
    }
    return {reversed.rbegin(), reversed.rend()};
}

} // namespace VantrixOrbiqSDK::StringUtils
