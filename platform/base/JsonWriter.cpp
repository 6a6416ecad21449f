/*
 * Builds JSON text in one string, with a stack of closing brackets for the open containers.
 * Containers and scalars pass through `BeforeValue`, which puts any comma and line break before
 * them; `Name` does so for a property. Two flags link the calls: whether the innermost container
 * is still empty, and whether a name awaits its value.
 */
#include "platform/base/JsonWriter.h"

#include "platform/base/Text.h"

#include <cmath>

namespace Platform {
namespace {

constexpr size_t IndentWidth = 4;

/// Within quotes, with the escapes that JSON requires, and every other character as it is.
void AppendQuoted(std::string& quoted, std::string_view text)
{
    // The two strings run in step: a line feed is at index 4 of `special`, and `escapes` has its
    // letter, n, at 4.
    constexpr std::string_view special = "\"\\\b\f\n\r\t";
    constexpr std::string_view escapes = "\"\\bfnrt";
    const auto isEscaped = [](char character) {
        // Where char is signed, bytes from 0x80 up would be negative and so below a space; the
        // cast lets UTF-8 through unescaped.
        return character == '"' || character == '\\' || static_cast<uint8_t>(character) < ' ';
    };
    quoted += '"';
    // Most texts have nothing to escape: their runs of plain characters are copied whole.
    for (auto plain = text.begin(); plain != text.end();) {
        const auto escaped = std::find_if(plain, text.end(), isEscaped);
        quoted.append(std::string_view(plain, escaped));
        if (escaped == text.end())
            break;
        if (const size_t escape = special.find(*escaped); escape != special.npos)
            quoted += {'\\', escapes[escape]};
        else
            fmt::format_to(std::back_inserter(quoted), "\\u{:04X}", static_cast<int>(*escaped));
        plain = escaped + 1;
    }
    quoted += '"';
}

std::string DoubleText(double number)
{
    if (!std::isfinite(number))
        return "null";
    const std::string text = Text::RoundTrip(number);
    // A whole number gains a fraction: "3" becomes "3.0".
    return text.find_first_of(".E") == text.npos ? text + ".0" : text;
}

} // namespace

void JsonWriter::Name(std::string_view name)
{
    Require(IsInside('}') && !_afterName, "A property name cannot be written here");
    Separate();
    AppendQuoted(_text, name);
    _text += _options.pretty ? ": " : ":";
    _afterName = true;
}

void JsonWriter::Value(const Json& value)
{
    switch (value.GetKind()) {
    case Json::Kind::Object:
        BeginObject();
        for (const auto& [name, member] : value.Members()) {
            Name(name);
            Value(member);
        }
        return EndObject();
    case Json::Kind::Array:
        BeginArray();
        for (const Json& element : value.Elements())
            Value(element);
        return EndArray();
    case Json::Kind::String: return StringValue(value.AsString());
    case Json::Kind::Int:
    case Json::Kind::Long: return Scalar(std::to_string(value.AsLong()));
    case Json::Kind::Double: return Scalar(DoubleText(value.AsDouble()));
    case Json::Kind::Boolean: return BoolValue(value.AsBool());
    case Json::Kind::None:
    case Json::Kind::Null: return Scalar("null");
    }
}

void JsonWriter::StringValue(std::string_view text)
{
    BeforeValue();
    AppendQuoted(_text, text);
}

void JsonWriter::UnsignedValue(uint64_t value)
{
    Scalar(std::to_string(value));
}

void JsonWriter::Begin(char opener, char closer)
{
    // Checked even without validation, and before anything is appended, so a refused container
    // leaves the text as it was.
    if (_closers.size() == Json::MaxDepth)
        throw JsonError("The JSON document nests too deeply");
    BeforeValue();
    _text += opener;
    _closers += closer;
    _containerIsEmpty = true;
}

void JsonWriter::End(char closer)
{
    Require(IsInside(closer) && !_afterName, "There is no such JSON container to end here");
    // The stack can be empty here only without validation. It is popped before the line break, so
    // that the closer is indented like the line of its opener.
    if (!_closers.empty())
        _closers.pop_back();
    if (!_containerIsEmpty)
        BreakLine();
    _text += closer;
    // The container just closed is itself an element of the one around it, which is therefore not
    // empty.
    _containerIsEmpty = false;
    _afterName = false;
}

void JsonWriter::Scalar(std::string_view text)
{
    BeforeValue();
    _text += text;
}

void JsonWriter::BeforeValue()
{
    // `Name` has already written the separator, so the value follows its colon directly.
    if (std::exchange(_afterName, false))
        return;
    Require(!IsInside('}'), "A value in a JSON object needs a property name");
    Require(!_closers.empty() || _text.empty(), "The JSON text is already complete");
    if (!_closers.empty())
        Separate();
}

void JsonWriter::Separate()
{
    // In [1,2] the 1 finds the flag set, clears it and gets no comma; the 2 finds it clear and
    // gets one.
    if (!std::exchange(_containerIsEmpty, false))
        _text += ',';
    BreakLine();
}

void JsonWriter::BreakLine()
{
    if (_options.pretty)
        _text.append("\n").append(_closers.size() * IndentWidth, ' ');
}

void JsonWriter::Require(bool condition, const char* problem) const
{
    if (_options.validate && !condition)
        throw JsonError(problem);
}

} // namespace Platform
