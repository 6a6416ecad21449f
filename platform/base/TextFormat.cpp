#include "platform/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Platform::Text {
namespace {

constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;
constexpr int IntegerDigits = 20;
constexpr int MaxWidth = 1'000'000;

/// A number as decimal digits, so that rounding sees the digits that a reader sees: 2.675 rounds to 2.68.
class Decimal {
public:
    /// From the digits of an integer, or from `d.ddde+xx`.
    explicit Decimal(std::string_view text) : _negative(text.starts_with('-'))
    {
        const size_t exponent = text.find('e');
        for (const char character : text.substr(0, exponent))
            if (character >= '0' && character <= '9')
                _digits += character;
        _point = exponent == text.npos ? Count() : ParseInt(text.substr(exponent + 1)).value_or(0) + 1;
        Tidy();
    }

    void MultiplyByTenToThe(int power) { _point += _digits.empty() ? 0 : power; }

    std::string Fixed(int minWhole, int minDecimals, int maxDecimals, bool grouped)
    {
        KeepDigits(_point + maxDecimals);
        std::string text;
        for (int left = std::max(_point, minWhole); left > 0; --left) {
            text += DigitAt(_point - left);
            if (grouped && left > 1 && left % 3 == 1)
                text += ',';
        }
        return text + DecimalsFrom(_point, minDecimals);
    }

    std::string Scientific(int minDecimals, int maxDecimals, char letter, int exponentWidth)
    {
        KeepDigits(maxDecimals + 1);
        const int exponent = _digits.empty() ? 0 : _point - 1;
        return fmt::format("{}{}{}{:+0{}}", DigitAt(0), DecimalsFrom(1, minDecimals), letter, exponent,
                           exponentWidth + 1);
    }

    /// Fixed notation while that is short and shows no digit beyond `wholeLimit`; else scientific.
    std::string General(int significant, int wholeLimit)
    {
        KeepDigits(significant);
        if (_point > wholeLimit || _point < -3)
            return Scientific(0, significant - 1, 'E', 2);
        return Fixed(1, 0, significant - _point, false);
    }

    /// Ask after laying out the digits: what rounds to zero has no sign.
    std::string Signed(const std::string& text) const { return _negative ? '-' + text : text; }

private:
    int Count() const { return static_cast<int>(_digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < Count() ? _digits[index] : '0'; }

    std::string DecimalsFrom(int first, int minCount) const
    {
        std::string text;
        for (int index = first; index < std::max(Count(), first + minCount); ++index)
            text += DigitAt(index);
        return text.empty() ? text : '.' + text;
    }

    void KeepDigits(int count)
    {
        if (count >= Count())
            return;
        const bool roundsUp = DigitAt(count) >= '5';
        _digits.resize(std::max(count, 0));
        if (roundsUp) {
            _digits.erase(_digits.find_last_not_of('9') + 1);
            if (_digits.empty()) {
                _digits = "0";
                ++_point;
            }
            ++_digits.back();
        }
        Tidy();
    }

    void Tidy()
    {
        _digits.erase(_digits.find_last_not_of('0') + 1);
        if (_digits.empty()) {
            _point = 0;
            _negative = false;
        }
    }

    bool _negative;
    /// Without trailing zeros; empty for zero.
    std::string _digits;
    /// How many of the digits stand before the decimal point; it may lie outside them.
    int _point = 0;
};

/// A format of one letter and an optional precision.
struct StandardFormat {
    char letter = 'G';
    bool lowerCase = false;
    std::optional<int> precision;
};

std::optional<StandardFormat> AsStandardFormat(std::string_view format)
{
    if (format.empty())
        return StandardFormat();
    const auto letter = static_cast<uint8_t>(format[0]);
    if (!std::isalpha(letter) || format.size() > 3 || format.find_first_not_of("0123456789", 1) != format.npos)
        return {};
    return StandardFormat{static_cast<char>(std::toupper(letter)), std::islower(letter) != 0,
                          ParseInt(format.substr(1))};
}

std::string WithStandardFormat(Decimal number, StandardFormat format, int typeDigits)
{
    const int decimals = format.precision.value_or(format.letter == 'E' ? 6 : 2);
    const int significant = format.precision > 0 ? *format.precision : typeDigits;
    switch (format.letter) {
    case 'F':
    case 'N': return number.Signed(number.Fixed(1, decimals, decimals, format.letter == 'N'));
    case 'P': number.MultiplyByTenToThe(2); return number.Signed(number.Fixed(1, decimals, decimals, true) + " %");
    case 'E': return number.Signed(number.Scientific(decimals, decimals, format.lowerCase ? 'e' : 'E', 3));
    case 'G': return number.Signed(number.General(significant, significant));
    case 'R': return number.Signed(number.General(IntegerDigits, typeDigits));
    default: throw FormatError(fmt::format("'{}' is no format for this number", format.letter));
    }
}

/// In a picture '0' is a digit that is always shown, '#' one that is shown when needed, ',' asks for groups and '%'
/// multiplies by 100. Text before and after the digits stays.
std::string WithPicture(Decimal number, std::string_view picture)
{
    if (picture.find_first_of("0#") == picture.npos)
        return std::string(picture);
    const size_t first = picture.find_first_of("0#.");
    const std::string_view places = picture.substr(first, picture.find_first_not_of("0#.,", first) - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));

    const std::string_view shownWhole = whole.substr(std::min(whole.find('0'), whole.size()));
    const auto minWhole = static_cast<int>(shownWhole.size() - std::ranges::count(shownWhole, ','));
    const auto minDecimals = static_cast<int>(decimals.rfind('0') + 1);
    if (Contains(picture, '%'))
        number.MultiplyByTenToThe(2);
    const std::string digits =
        number.Fixed(minWhole, minDecimals, static_cast<int>(decimals.size()), Contains(whole, ','));
    return number.Signed(
        fmt::format("{}{}{}", picture.substr(0, first), digits, picture.substr(first + places.size())));
}

template <std::integral T>
std::string TextOf(T number, std::string_view format)
{
    if (format.empty())
        return std::to_string(number);
    Decimal decimal(std::to_string(number));
    const auto standard = AsStandardFormat(format);
    if (!standard)
        return WithPicture(decimal, format);

    const int width = std::max(standard->precision.value_or(1), 1);
    if (standard->letter == 'D')
        return decimal.Signed(decimal.Fixed(width, 0, 0, false));
    if (standard->letter == 'X') {
        const uint64_t bits =
            std::in_range<int32_t>(number) ? static_cast<uint32_t>(number) : static_cast<uint64_t>(number);
        return standard->lowerCase ? fmt::format("{:0{}x}", bits, width) : fmt::format("{:0{}X}", bits, width);
    }
    return WithStandardFormat(decimal, *standard, IntegerDigits);
}

template <std::floating_point T>
std::string TextOf(T number, std::string_view format)
{
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";

    constexpr int typeDigits = std::is_same_v<T, float> ? FloatDigits : DoubleDigits;
    const auto standard = AsStandardFormat(format);
    const bool asksForDigits = standard && standard->letter == 'G' && standard->precision > typeDigits;
    const int digits = asksForDigits ? *standard->precision : typeDigits;

    char buffer[128];
    const auto end = standard && standard->letter == 'R'
                         ? std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific)
                         : std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific, digits - 1);
    const Decimal decimal(std::string_view(buffer, end.ptr));
    return standard ? WithStandardFormat(decimal, *standard, typeDigits) : WithPicture(decimal, format);
}

std::string TextOf(std::string_view text, std::string_view)
{
    return std::string(text);
}
std::string TextOf(char character, std::string_view)
{
    return {character};
}
std::string TextOf(TimeSpan span, std::string_view)
{
    return span.ToString();
}
std::string TextOf(DateTime time, std::string_view format)
{
    return format.empty() ? time.ToString() : time.ToString(format);
}

/// `field` is what stands between the braces.
std::string FillField(std::string_view field, std::span<const Argument> arguments)
{
    const std::string_view head = field.substr(0, field.find(':'));
    const size_t comma = head.find(',');
    const auto index = ParseULong(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index >= arguments.size() || !width || *width > MaxWidth || *width < -MaxWidth)
        throw FormatError(fmt::format("'{{{}}}' cannot be filled from {} arguments", field, arguments.size()));

    const std::string text = From(arguments[*index], field.substr(std::min(head.size() + 1, field.size())));
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    // Within the text, as the JSON reader parses every number that it meets.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(Blanks) + 1));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

std::string From(const Argument& argument, std::string_view format)
{
    return std::visit([format](auto value) { return TextOf(value, format); }, argument.value);
}

std::string FormatList(std::string_view pattern, std::span<const Argument> arguments)
{
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (pattern.substr(at + 1).starts_with(character)) {
            text += pattern[at++];
        } else if (const size_t end = pattern.find('}', at); end != pattern.npos && end != at) {
            text += FillField(pattern.substr(at + 1, end - at - 1), arguments);
            at = end;
        } else {
            throw FormatError(fmt::format("The pattern '{}' has a stray brace", pattern));
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<int64_t>(text);
}
std::optional<uint64_t> ParseULong(std::string_view text)
{
    return ParseNumber<uint64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

} // namespace Platform::Text
