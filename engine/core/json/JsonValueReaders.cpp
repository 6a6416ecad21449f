/*
 * Converts single JSON values to C++ types under flags that say which other kinds are acceptable.
 * The Read functions return an optional, and the public TryGet…Value functions pass it to Deliver,
 * which splits it into the result and the success flag. The three integer widths share ReadInteger
 * and differ in the target type and the text parser they hand in. The child variants fetch the
 * member first and then use the same path, so a missing member fails like a null value.
 */
#include "engine/core/json/JsonExtensions.h"
#include "platform/base/Text.h"

namespace BrellowEngine::Extensions {

namespace {

// Writes the result on failure as well, so a default that the caller has put there beforehand is
// lost.
template <class T>
bool Deliver(std::optional<T> value, T& result)
{
    result = value.value_or(T());
    return value.has_value();
}

/// The largest 64-bit integers round up as doubles, so the upper bound saturates.
template <class T>
std::optional<T> Truncate(double value)
{
    using Limits = std::numeric_limits<T>;
    // For int64_t the maximum becomes 2^63 as a double, one more than the type can hold. Casting
    // that would be undefined, so the limit itself is returned.
    if (value == static_cast<double>(Limits::max()))
        return Limits::max();
    // The upper comparison is strict because of that rounding. Fractions are cut towards zero: 7.9
    // gives 7 and -7.9 gives -7. NaN fails both comparisons and ends as no value.
    if (value >= static_cast<double>(Limits::min()) && value < static_cast<double>(Limits::max()))
        return static_cast<T>(value);
    return std::nullopt;
}

template <class T>
std::optional<T> ReadInteger(const Json& data, std::optional<T> (*parse)(std::string_view), bool allowDouble,
                             bool allowString, bool allowBool)
{
    // A whole number that does not fit a signed target skips this branch and matches none below:
    // 3000000000 read as int gives no value. For an unsigned target the range test is bypassed,
    // and -1 read as uint64_t gives 18446744073709551615.
    if ((data.IsInt() || data.IsLong()) && (std::is_unsigned_v<T> || std::in_range<T>(data.AsLong())))
        return static_cast<T>(data.AsLong());
    if (data.IsDouble() && allowDouble)
        return Truncate<T>(data.AsDouble());
    if (data.IsString() && allowString)
        return parse(data.AsString());
    if (data.IsBool() && allowBool)
        return data.AsBool() ? 1 : 0;
    return std::nullopt;
}

std::optional<bool> ReadBool(const Json& data, bool allowString, bool allowInt)
{
    if (data.IsBool())
        return data.AsBool();
    // The condition asks whether the optional holds a value, not whether that value is true, so a
    // parsed false is returned here as well.
    if (const auto flag = data.IsString() && allowString ? Text::ParseBool(data.AsString()) : std::nullopt)
        return flag;
    // Gives a string that ParseBool refused a second chance as a number, if both flags are set:
    // "2" reads as true. Doubles are shut out, so 1.0 is not a boolean.
    if (const auto number = allowInt ? ReadInteger(data, Text::ParseLong, false, allowString, false) : std::nullopt)
        return *number != 0;
    return std::nullopt;
}

std::optional<float> ReadFloat(const Json& data, bool allowString)
{
    // Large whole numbers are rounded to the nearest float: 16777217 becomes 16777216.
    if (data.IsInt() || data.IsLong())
        return static_cast<float>(data.AsLong());
    // A double beyond the float range, such as 1e39, is refused instead of becoming infinite. NaN
    // fails the comparison too, and both then drop through to no value.
    if (data.IsDouble() && std::abs(data.AsDouble()) <= std::numeric_limits<float>::max())
        return static_cast<float>(data.AsDouble());
    return data.IsString() && allowString ? Text::ParseFloat(data.AsString()) : std::nullopt;
}

std::optional<double> ReadDouble(const Json& data, bool allowString)
{
    // Needs no range test as in ReadFloat, since the target is itself a double.
    if (data.IsNumber())
        return data.AsDouble();
    return data.IsString() && allowString ? Text::ParseDouble(data.AsString()) : std::nullopt;
}

} // namespace

bool TryGetBoolValue(const Json& data, bool& result, bool allowString, bool allowInt)
{
    return Deliver(ReadBool(data, allowString, allowInt), result);
}

bool TryGetIntValue(const Json& data, int& result, bool allowDouble, bool allowString, bool allowBool)
{
    return Deliver(ReadInteger(data, Text::ParseInt, allowDouble, allowString, allowBool), result);
}

bool TryGetLongValue(const Json& data, int64_t& result, bool allowDouble, bool allowString, bool allowBool)
{
    return Deliver(ReadInteger(data, Text::ParseLong, allowDouble, allowString, allowBool), result);
}

bool TryGetULongValue(const Json& data, uint64_t& result, bool allowDouble, bool allowString, bool allowBool)
{
    return Deliver(ReadInteger(data, Text::ParseULong, allowDouble, allowString, allowBool), result);
}

bool TryGetFloatValue(const Json& data, float& result, bool allowString)
{
    return Deliver(ReadFloat(data, allowString), result);
}

bool TryGetDoubleValue(const Json& data, double& result, bool allowString)
{
    return Deliver(ReadDouble(data, allowString), result);
}

bool TryGetStringValue(const Json& data, std::string& result, bool allowNonString)
{
    // Null is refused even with allowNonString, so a missing value cannot pass for a text.
    const bool isAccepted = data.IsString() || (data && allowNonString);
    result = isAccepted ? data.ToText() : "";
    return isAccepted;
}

bool TryGetBoolChildValue(const Json& parentData, std::string_view childKey, bool& result, bool allowString,
                          bool allowInt)
{
    // A missing member arrives as null, which no branch of ReadBool accepts, so the result is
    // false and so is the return value.
    return TryGetBoolValue(parentData.Get(childKey), result, allowString, allowInt);
}

bool TryGetIntChildValue(const Json& parentData, std::string_view childKey, int& result, bool allowDouble,
                         bool allowString, bool allowBool)
{
    return TryGetIntValue(parentData.Get(childKey), result, allowDouble, allowString, allowBool);
}

bool TryGetLongChildValue(const Json& parentData, std::string_view childKey, int64_t& result, bool allowDouble,
                          bool allowString, bool allowBool)
{
    return TryGetLongValue(parentData.Get(childKey), result, allowDouble, allowString, allowBool);
}

bool TryGetULongChildValue(const Json& parentData, std::string_view childKey, uint64_t& result, bool allowDouble,
                           bool allowString, bool allowBool)
{
    return TryGetULongValue(parentData.Get(childKey), result, allowDouble, allowString, allowBool);
}

bool TryGetFloatChildValue(const Json& parentData, std::string_view childKey, float& result, bool allowString)
{
    return TryGetFloatValue(parentData.Get(childKey), result, allowString);
}

bool TryGetDoubleChildValue(const Json& parentData, std::string_view childKey, double& result, bool allowString)
{
    return TryGetDoubleValue(parentData.Get(childKey), result, allowString);
}

bool TryGetStringChildValue(const Json& parentData, std::string_view childKey, std::string& result, bool allowNonString)
{
    return TryGetStringValue(parentData.Get(childKey), result, allowNonString);
}

} // namespace BrellowEngine::Extensions
