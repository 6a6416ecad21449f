/*
 * Splits, trims, pads and converts UTF-8 text. Splitting runs through `SplitBy`, and `Replace` is
 * a split followed by a join. Changes of case and the conversion to UTF-16 go through UTF-32,
 * where each code point is one element. Decoding puts a replacement character where bytes are
 * malformed instead of failing, while trimming and splitting work on the bytes as they are.
 */
#include "platform/base/Text.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <utf8.h>

namespace Platform::Text {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// `find` gives the position of the next separator in what is left.
template <class Find>
std::vector<std::string> SplitBy(std::string_view text, size_t separatorSize, Empty empty, Find find)
{
    std::vector<std::string> pieces;
    for (;;) {
        const size_t end = find(text);
        // The rest after the last separator is a piece too, so with `Empty::Keep` "a," gives "a"
        // and "", and an empty text gives one empty piece.
        if (const std::string_view piece = text.substr(0, end); !piece.empty() || empty == Empty::Keep)
            pieces.emplace_back(piece);
        if (end == text.npos)
            return pieces;
        text.remove_prefix(end + separatorSize);
    }
}

std::string MapLetters(std::string_view text, wint_t (*map)(wint_t, locale_t))
{
    // Made once and kept for good, so the mapping does not depend on the locale the process has
    // set. The plain C locale steps in where "C.UTF-8" is not available.
    static const locale_t unicode = [] {
        const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return locale ? locale : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string codePoints = ToUtf32(text);
    // One code point maps to exactly one, so a letter whose other case takes two letters cannot
    // expand.
    for (char32_t& codePoint : codePoints)
        codePoint = map(codePoint, unicode);
    return ToUtf8(codePoints);
}

std::string Padding(std::string_view text, size_t width, char padding)
{
    // The width counts code points, not bytes. The minimum keeps the unsigned subtraction from
    // wrapping when the text is already wider.
    return std::string(width - std::min(width, Length(text)), padding);
}

bool IsContinuationByte(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string Trim(std::string_view text, std::string_view characters)
{
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    // When every character is trimmed the search gives npos, which `substr` would reject with an
    // exception; the minimum turns it into the end of the text.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    // When nothing remains, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // Neighbouring separators must yield an empty piece here, or a replacement would be lost. An
    // empty `from` leaves the text in one piece, and so unchanged.
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, size_t width, char padding)
{
    return Padding(text, width, padding).append(text);
}
std::string PadRight(std::string_view text, size_t width, char padding)
{
    return std::string(text) + Padding(text, width, padding);
}

std::vector<std::string> Split(std::string_view text, char separator, Empty empty)
{
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty)
{
    // An empty separator would be found at position 0 without end, so it counts as absent.
    return SplitBy(text, separator.size(), empty,
                   [separator](std::string_view rest) { return separator.empty() ? rest.npos : rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empty empty)
{
    // Each separator is a single byte, so only ASCII characters can serve as one.
    return SplitBy(text, 1, empty, [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

std::vector<std::string> Lines(std::string_view text)
{
    // Pairs are reduced first so that they end one line, not two; a lone carriage return ends a
    // line as well.
    std::vector<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    // A line break at the end starts no further line: "a\n" is one line, and an empty text has
    // none.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string ToUpper(std::string_view text)
{
    return MapLetters(text, towupper_l);
}
std::string ToLower(std::string_view text)
{
    return MapLetters(text, towlower_l);
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a == b || ToUpper(a) == ToUpper(b);
}

std::u16string ToUtf16(std::string_view text)
{
    // The unchecked conversion below needs valid UTF-8, which the trip through UTF-32 ensures.
    const std::string valid = ToUtf8(ToUtf32(text));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::u32string ToUtf32(std::string_view text)
{
    std::u32string codePoints;
    for (auto next = text.begin();;) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(codePoints));
        if (invalid == text.end())
            return codePoints;
        codePoints += Replacement;
        // Skipping the continuation bytes gives a broken sequence one replacement: E2 82 followed
        // by "b" becomes U+FFFD and "b".
        next = std::find_if_not(invalid + 1, text.end(), IsContinuationByte);
    }
}

std::string ToUtf8(std::u16string_view units)
{
    std::u32string codePoints;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // A high and a low surrogate join into one code point: D83D DE00 gives 0x10000 + 0xF600 =
        // 0x1F600. An unpaired one passes through and is replaced by the overload for UTF-32.
        if ((codePoint & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00)
            codePoint = 0x10000 + ((codePoint & 0x3FF) << 10 | (units[++i] & 0x3FF));
        codePoints += codePoint;
    }
    return ToUtf8(codePoints);
}

std::string ToUtf8(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t codePoint : codePoints) {
        const bool valid = codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
        utf8::unchecked::append(valid ? codePoint : Replacement, std::back_inserter(text));
    }
    return text;
}

size_t Length(std::string_view text)
{
    // Every code point has exactly one byte that is not a continuation byte, so no decoding is
    // needed.
    return text.size() - std::ranges::count_if(text, IsContinuationByte);
}

bool IsValidUtf8(std::string_view text)
{
    return utf8::is_valid(text.begin(), text.end());
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    // The result points into the caller's text and must not outlive it.
    return text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
}

} // namespace Platform::Text
