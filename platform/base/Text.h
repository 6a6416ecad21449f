#pragma once

#include "platform/base/DateTime.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// UTF-8 text, and the one locale-independent text form of numbers.
namespace Platform::Text {

/// A pattern with a stray brace, an argument that is not there, or an unknown number format.
class FormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Anything that has a text form. It only refers to a text, so it is for passing, not for keeping.
struct Argument {
    template <std::signed_integral T>
    Argument(T number) : value(int64_t{number})
    {}
    template <std::unsigned_integral T>
    Argument(T number) : value(uint64_t{number})
    {}
    Argument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    Argument(char character) : value(character) {}
    Argument(float number) : value(number) {}
    Argument(double number) : value(number) {}
    Argument(const char* text) : value(std::string_view(text ? text : "")) {}
    Argument(std::string_view text) : value(text) {}
    Argument(const std::string& text) : value(std::string_view(text)) {}
    Argument(DateTime time) : value(time) {}
    Argument(TimeSpan span) : value(span) {}
    Argument(const void*) = delete;

    std::variant<std::string_view, char, int64_t, uint64_t, float, double, DateTime, TimeSpan> value;
};

/// The form shown on screen. Without a format: 15 significant digits for a double and 7 for a float ("0.3", "1E+15"),
/// "True" and "False". A number's format is a letter with an optional precision (`N0` "1,235", `F2`, `D3`, `E2`, `G4`,
/// `P1`, `X8`, `R`) or a picture ("00", "0.0", "#,##0.##"); halves round away from zero. A date's is its pattern.
std::string From(const Argument& argument, std::string_view format = {});

/// The shortest form that reads back as the same number: the one to store.
inline std::string RoundTrip(double number)
{
    return From(number, "R");
}
inline std::string RoundTrip(float number)
{
    return From(number, "R");
}

/// Fills `{index[,width][:format]}` in a pattern known only at run time. A negative width aligns left; `{{` and `}}`
/// stand for braces. Throws `FormatError`.
std::string FormatList(std::string_view pattern, std::span<const Argument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    const std::initializer_list<Argument> list{Argument(arguments)...};
    return FormatList(pattern, list);
}

// These accept blanks around the value and a sign before it, and give none for anything else or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<uint64_t> ParseULong(std::string_view text);
/// Decimal or exponent form, "NaN", "Infinity" or "-Infinity".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

inline constexpr std::string_view Blanks = " \t\n\v\f\r";

std::string Trim(std::string_view text, std::string_view characters = Blanks);
std::string TrimStart(std::string_view text, std::string_view characters = Blanks);
std::string TrimEnd(std::string_view text, std::string_view characters = Blanks);
inline bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(Blanks) == text.npos;
}
inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}
inline bool Contains(std::string_view text, char character)
{
    return text.find(character) != text.npos;
}
/// Replaces every occurrence; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// The width counts characters, not bytes.
std::string PadLeft(std::string_view text, size_t width, char padding = ' ');
std::string PadRight(std::string_view text, size_t width, char padding = ' ');

enum class Empty { Keep, Drop };
/// With `Empty::Keep`, n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator, Empty empty = Empty::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empty empty = Empty::Keep);
/// Splits at each of the characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empty empty = Empty::Keep);
/// Splits at "\n", "\r\n" and "\r". A line end at the very end adds no empty line.
std::vector<std::string> Lines(std::string_view text);
/// Whether `Lines` would make more than one line of it, counting an empty last one.
inline bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != text.npos;
}

template <class List>
std::string Join(const List& items, std::string_view separator)
{
    std::string text;
    std::string_view lead;
    for (const auto& item : items) {
        text.append(lead).append(From(item));
        lead = separator;
    }
    return text;
}

/// These know the letters of all of Unicode, and no language's special rules.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Whatever is not valid in the source becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view units);
std::string ToUtf8(std::u32string_view codePoints);
/// The count of code points.
size_t Length(std::string_view text);
bool IsValidUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

} // namespace Platform::Text
