/*
 * Splits JSON text into tokens, one for each `Read`, and builds whole trees from them on request.
 * The previous token and the stack of awaited closers decide what may come next, so `NextToken`
 * needs no other state to check colons, commas and nesting. Each value and each member name is
 * counted before it is built, which bounds what a text can make the reader allocate. Malformed
 * text throws from `Fail` with its line and column.
 */
#include "platform/base/JsonReader.h"

#include "platform/base/Text.h"

#include <charconv>

namespace Platform {

JsonReader::JsonReader(std::string text, size_t mostValues) : _text(std::move(text)), _mostValues(mostValues)
{
    // The difference in size is the length of the mark, which reading then skips.
    _position = _text.size() - Text::WithoutByteOrderMark(_text).size();
}

bool JsonReader::Read()
{
    _value = nullptr;
    _name.clear();
    // `NextToken` still finds the previous token in `_token`, so the new one is stored only once
    // it returns.
    _token = NextToken();
    return _token != Token::None;
}

Json JsonReader::ReadTree()
{
    if (_token == Token::ObjectStart) {
        Json object = Json::Object();
        while (Read() && _token != Token::ObjectEnd) {
            // Taken out now, because the next `Read` clears `_name`. For a name that comes twice,
            // `Set` replaces the value: {"a":1,"b":2,"a":3} gives a as 3, still before b.
            const std::string name = std::move(_name);
            Read();
            object.Set(name, ReadTree());
        }
        return object;
    }
    if (_token == Token::ArrayStart) {
        Json array = Json::Array();
        while (Read() && _token != Token::ArrayEnd)
            array.Add(ReadTree());
        return array;
    }
    // The next `Read` would drop it: it moves, rather than be counted twice more.
    return std::move(_value);
}

const Json& JsonReader::Value() const
{
    // A name becomes a JSON node only when asked for, which spares `ReadTree` one for each member.
    if (_token == Token::PropertyName && !_value)
        _value = _name;
    return _value;
}

std::string_view JsonReader::NameOf(Token token)
{
    constexpr std::string_view names[] = {"None", "ObjectStart", "PropertyName", "ObjectEnd", "ArrayStart", "ArrayEnd",
                                          "Int",  "Long",        "Double",       "String",    "Boolean",    "Null"};
    return names[static_cast<int>(token)];
}

JsonReader::Token JsonReader::NextToken()
{
    SkipBlanks();
    // Outside all containers either the text ends or another value begins; refusing a second one
    // is left to the caller.
    if (_closers.empty())
        return _position == _text.size() ? Token::None : ReadValue();

    if (_token == Token::PropertyName) {
        if (!Accept(':'))
            Fail("Expected ':'");
        return ReadValue();
    }

    const bool inObject = _closers.back() == '}';
    if (Accept(inObject ? '}' : ']')) {
        _closers.pop_back();
        return inObject ? Token::ObjectEnd : Token::ArrayEnd;
    }
    // Only the first entry goes without a comma. The closer was tried before, so in "[1,]" the
    // comma is taken and `ReadValue` then fails on the bracket.
    if (_token != Token::ObjectStart && _token != Token::ArrayStart && !Accept(','))
        Fail(inObject ? "Expected ',' or '}'" : "Expected ',' or ']'");
    if (!inObject)
        return ReadValue();

    SkipBlanks();
    // Names count as well: {"a":1} comes to 3, for the object, its name and the number.
    CountValue();
    _name = ReadString();
    return Token::PropertyName;
}

JsonReader::Token JsonReader::ReadValue()
{
    SkipBlanks();
    CountValue();
    const char first = Peek();
    if (Accept('{') || Accept('[')) {
        // With 200 containers open, the next one is refused; this also bounds the recursion of
        // `ReadTree`.
        if (_closers.size() == Json::MaxDepth)
            Fail("Nested too deeply");
        _closers += first == '{' ? '}' : ']';
        return first == '{' ? Token::ObjectStart : Token::ArrayStart;
    }
    if (first == '"' || first == '\'') {
        _value = ReadString();
        return Token::String;
    }
    if (Accept("true") || Accept("false")) {
        _value = first == 't';
        return Token::Boolean;
    }
    // For null, `_value` stays as `Read` reset it. Whatever matches nothing above ends in
    // `ReadNumber`, which reports a missing value.
    return Accept("null") ? Token::Null : ReadNumber();
}

JsonReader::Token JsonReader::ReadNumber()
{
    const size_t start = _position;
    const auto skipDigits = [this] {
        const size_t first = _position;
        while (Peek() >= '0' && Peek() <= '9')
            ++_position;
        if (_position == first)
            Fail("Expected a value");
    };

    Accept('-');
    // A leading zero stands alone: "01" gives 0, and the 1 is left for the next token to trip
    // over.
    if (!Accept('0'))
        skipDigits();
    if (Accept('.'))
        skipDigits();
    if (Accept('e') || Accept('E')) {
        if (!Accept('-'))
            Accept('+');
        skipDigits();
    }

    const std::string_view digits = std::string_view(_text).substr(start, _position - start);
    if (const auto whole = Text::ParseLong(digits)) {
        // The smallest kind that fits is chosen: 5 is an int, 3000000000 a long. Text that is no
        // whole 64-bit number goes on to be read as a double.
        _value = std::in_range<int>(*whole) ? Json(static_cast<int>(*whole)) : Json(*whole);
        return _value.IsInt() ? Token::Int : Token::Long;
    }
    const auto number = Text::ParseDouble(digits);
    if (!number)
        Fail("Number out of range");
    _value = *number;
    return Token::Double;
}

std::string JsonReader::ReadString()
{
    const char quote = Peek();
    if (!Accept('"') && !Accept('\''))
        Fail("Expected a string");

    constexpr std::string_view escapes = "\"'\\/bfnrt";
    // Runs parallel to `escapes`: the letter n, at index 6, yields the line feed at index 6.
    constexpr std::string_view meanings = "\"'\\/\b\f\n\r\t";
    std::string text;
    while (_position < _text.size()) {
        // The plain characters up to the next quote or escape, at once.
        size_t plain = _position;
        while (plain < _text.size() && _text[plain] != quote && _text[plain] != '\\')
            ++plain;
        text.append(_text, _position, plain - _position);
        _position = plain;
        if (_position == _text.size())
            break;
        // Steps over the quote or the backslash; past a backslash, the escape's letter comes next.
        if (_text[_position++] == quote)
            return text;
        if (Accept('u')) {
            text += Text::ToUtf8(std::u32string(1, ReadEscapedCodePoint()));
        } else if (const size_t escape = escapes.find(Peek()); escape != escapes.npos) {
            text += meanings[escape];
            ++_position;
        } else {
            Fail("Unknown escape");
        }
    }
    Fail("Unterminated string");
}

char32_t JsonReader::ReadEscapedCodePoint()
{
    const char16_t first = ReadHexUnit();
    const size_t afterFirst = _position;
    if ((first & 0xFC00) == 0xD800 && Accept("\\u")) {
        // Two surrogates make one code point: D83D and DE00 give 0x10000 + (0x3D << 10 | 0x200) =
        // 0x1F600.
        if (const char16_t second = ReadHexUnit(); (second & 0xFC00) == 0xDC00)
            return 0x10000 + ((first & 0x3FF) << 10 | (second & 0x3FF));
        // The second unit was no low surrogate, so it is read again as an escape of its own.
        _position = afterFirst;
    }
    return first;
}

char16_t JsonReader::ReadHexUnit()
{
    const std::string_view digits = std::string_view(_text).substr(_position, 4);
    uint16_t unit = 0;
    // Parsing must reach the fourth digit's end: "12G4" stops at the G and fails.
    if (digits.size() < 4 || std::from_chars(digits.begin(), digits.end(), unit, 16).ptr != digits.end())
        Fail("Expected four hexadecimal digits");
    _position += 4;
    return unit;
}

void JsonReader::CountValue()
{
    if (++_values > _mostValues)
        throw JsonTooLarge(fmt::format("The JSON text holds more than {} values", _mostValues));
}

void JsonReader::SkipBlanks()
{
    // Those of `Text::Blanks`, tested here one character at a time: a reply of many small values has a blank or a
    // comment before each.
    const auto isBlank = [](char character) { return character == ' ' || (character >= '\t' && character <= '\r'); };
    for (;;) {
        while (_position < _text.size() && isBlank(_text[_position]))
            ++_position;
        if (Peek() != '/')
            return;
        if (Accept("//")) {
            // Stops at the line feed, which the next round skips as a blank, or at the end of the
            // text if there is none.
            _position = std::min(_text.find('\n', _position), _text.size());
        } else if (Accept("/*")) {
            const size_t end = _text.find("*/", _position);
            if (end == _text.npos)
                Fail("Unterminated comment");
            _position = end + 2;
        } else {
            return;
        }
    }
}

bool JsonReader::Accept(char character)
{
    if (Peek() != character || _position == _text.size())
        return false;
    ++_position;
    return true;
}

bool JsonReader::Accept(std::string_view literal)
{
    if (!std::string_view(_text).substr(_position).starts_with(literal))
        return false;
    _position += literal.size();
    return true;
}

void JsonReader::Fail(std::string_view problem) const
{
    const std::string_view before = std::string_view(_text).substr(0, _position);
    // On the first line `rfind` finds nothing, and npos + 1 wraps to 0, the start of the text.
    // Columns count bytes, from 1.
    const size_t lineStart = before.rfind('\n') + 1;
    throw JsonError(fmt::format("{} at line {}, column {} of the JSON text", problem,
                                std::ranges::count(before, '\n') + 1, _position - lineStart + 1));
}

} // namespace Platform
