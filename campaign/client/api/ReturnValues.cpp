/*
 * Converts the JSON nodes of replies to texts, flags, numbers and ticks. Most readers go through
 * `ReadText`, which gives a string, a number or a boolean as text, so that 5 and "5" read alike. A
 * node of the wrong kind ends as an absent, empty, false or zero value, while `ElementAt` throws
 * for a position past the end.
 */
#include "campaign/client/api/ReturnValues.h"

#include "campaign/client/text/DateTimeUtils.h"

namespace VantrixOrbiqSDK::ReturnValues {

bool IsNull(const OptionalText& value)
{
    return IsNullOrEmpty(value) || Text::EqualsIgnoreCase(*value, Null);
}

bool IsTrue(const OptionalText& value)
{
    return value && Text::EqualsIgnoreCase(*value, True);
}

std::string StringifyBool(bool value)
{
    return value ? True : False;
}

OptionalText ParseNullable(const OptionalText& value)
{
    return IsNull(value) ? std::nullopt : value;
}

OptionalText ReadText(const Json& node)
{
    if (node.IsBool())
        return StringifyBool(node.AsBool());
    if (node.IsString() || node.IsNumber())
        return node.ToText();
    return std::nullopt;
}

std::string ReadDisplayText(const Json& node)
{
    return ReadText(node).value_or("");
}

std::string ReadNullable(const Json& node)
{
    return ParseNullable(ReadText(node)).value_or("");
}

bool ReadFlag(const Json& node)
{
    // Only the word counts: a JSON true and the text "True" are both set, while the number 1 is
    // not.
    return IsTrue(ReadText(node));
}

double ReadNumber(const Json& node)
{
    const double number = node.IsNumber() ? node.AsDouble() : Text::ParseDouble(ReadDisplayText(node)).value_or(0);
    // Keeps infinity and NaN from reaching `Math::ToInt` through `ReadInteger`.
    return std::isfinite(number) ? number : 0;
}

int ReadInteger(const Json& node)
{
    return Math::ToInt(ReadNumber(node));
}

int64_t ReadTicks(const Json& node, int64_t fallback)
{
    return DateTimeUtils::ParseTicks(ReadText(node), DateTimeUtils::Format, fallback);
}

std::vector<Json> ReadElements(const Json& node)
{
    if (node.IsObject())
        return node.Members().Values();
    return node.IsArray() ? node.Elements() : std::vector<Json>();
}

// The reference points into `node`, so it must not outlive it.
const Json& ElementAt(const Json& node, size_t position)
{
    if (position >= node.Size())
        throw JsonError(fmt::format("This JSON {} has nothing at position {}", node.KindName(), position));
    return node.IsObject() ? (node.Members().begin() + position)->second : node.Elements()[position];
}

Json ToJson(const OptionalText& text)
{
    return text ? Json(*text) : Json();
}

Json ToJson(const std::vector<std::string>& texts)
{
    return Json::Array({texts.begin(), texts.end()});
}

} // namespace VantrixOrbiqSDK::ReturnValues
