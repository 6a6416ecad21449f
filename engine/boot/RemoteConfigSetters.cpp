// How one value of the configuration reaches a variable.

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/core/json/JsonExtensions.h"
#include "platform/base/Text.h"

namespace BrellowEngine {
namespace {

using namespace Extensions;

// Gives the value itself when there is no key, and otherwise the member under that key. Missing
// data is handed back without a message, so a setting that the configuration leaves out stays
// quiet.
Json SetHelper_ValidateValueData(const Json& valueData, std::string_view valueKey)
{
    if (!valueData || valueKey.empty())
        return valueData;
    if (!valueData.IsObject())
        Log::Error("[RemoteConfigFacade] Expected JsonData type 'Object'; got '{}'", valueData.KindName());
    return valueData.Get(valueKey);
}

template <class T>
bool SetHelper_CheckSetValue(T& var, const T& value)
{
    // The exchange stores the new value and yields the old one. The result is false when both are
    // equal, so callers cannot tell an equal value from a refused one.
    return std::exchange(var, value) != value;
}

// The new value comes as text because it may be a number that T cannot hold.
template <class T>
void LogInvalidValue(std::string_view varId, bool isLow, T minValue, T maxValue, std::string_view value)
{
    Log::Error("[RemoteConfigFacade] Invalid value: var='{}', {}={}, new={}", varId, isLow ? "min" : "max",
               Text::From(isLow ? minValue : maxValue), value);
}

template <class T>
bool SetHelper_CheckSetValue(std::string_view varId, T& var, T value, T minValue, T maxValue)
{
    // Both bounds are allowed values. With bounds 0 and 1000, a value of 1200 is logged against
    // the maximum and leaves var alone. A NaN fails both comparisons and so is refused as well.
    if (value >= minValue && value <= maxValue)
        return SetHelper_CheckSetValue(var, value);
    LogInvalidValue(varId, value < minValue, minValue, maxValue, Text::From(value));
    return false;
}

template <class T>
bool TryGetNumber(const Json& data, T& value)
{
    if constexpr (std::is_same_v<T, int>)
        return TryGetIntValue(data, value);
    else if constexpr (std::is_same_v<T, int64_t>)
        return TryGetLongValue(data, value);
    else if constexpr (std::is_same_v<T, uint64_t>)
        return TryGetULongValue(data, value);
    else if constexpr (std::is_same_v<T, float>)
        return TryGetFloatValue(data, value);
    else {
        // A type without a branch of its own stops the build here instead of being read as a
        // double.
        static_assert(std::is_same_v<T, double>);
        return TryGetDoubleValue(data, value);
    }
}

/// The nearest value of T, so that a range wider than the type stands for the whole type.
template <class T>
T Bound(double bound)
{
    using Limits = std::numeric_limits<T>;
    // Compares as doubles before casting, because casting a double that T cannot hold is
    // undefined. For an int, a bound of 1e12 becomes 2147483647; for a uint64_t, a bound of -1
    // becomes 0.
    if (bound <= static_cast<double>(Limits::lowest()))
        return Limits::lowest();
    // The largest int64_t rounds up to 2^63 as a double, which the cast could not hold. Equality
    // must therefore count as beyond the type.
    if (bound >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<T>(bound);
}

/// A number that T cannot hold is out of range too.
template <class T>
bool SetNumberHelper(std::string_view varId, T& var, const Json& valueData, std::string_view valueKey, T minValue,
                     T maxValue)
{
    const Json data = SetHelper_ValidateValueData(valueData, valueKey);
    // Reading and range check are separate steps: only a number that fits T gets as far as the
    // comparison with the bounds.
    if (T value = 0; TryGetNumber(data, value))
        return SetHelper_CheckSetValue(varId, var, value, minValue, maxValue);
    // Reached by a JSON number that could not be read as T, such as 5000000000 for an int. It is
    // compared as a double to tell which bound to name, and logged in its own text. Data that is
    // not a number gets no message here.
    if (data.IsNumber())
        LogInvalidValue(varId, data.AsDouble() < static_cast<double>(minValue), minValue, maxValue, data.ToText());
    return false;
}

} // namespace

bool RemoteConfigFacade::SetBoolHelper(std::string_view, bool& var, const Json& valueData, std::string_view valueKey)
{
    bool value = false;
    // True only if a bool was read and it differs from var.
    return TryGetBoolValue(SetHelper_ValidateValueData(valueData, valueKey), value) &&
           SetHelper_CheckSetValue(var, value);
}

// The setters for single number types differ only in T. The variable and both bounds must have the
// same type, since SetNumberHelper deduces T from all three.
bool RemoteConfigFacade::SetIntHelper(std::string_view varId, int& var, const Json& valueData,
                                      std::string_view valueKey, int minValue, int maxValue)
{
    return SetNumberHelper(varId, var, valueData, valueKey, minValue, maxValue);
}

bool RemoteConfigFacade::SetLongHelper(std::string_view varId, int64_t& var, const Json& valueData,
                                       std::string_view valueKey, int64_t minValue, int64_t maxValue)
{
    return SetNumberHelper(varId, var, valueData, valueKey, minValue, maxValue);
}

bool RemoteConfigFacade::SetULongHelper(std::string_view varId, uint64_t& var, const Json& valueData,
                                        std::string_view valueKey, uint64_t minValue, uint64_t maxValue)
{
    return SetNumberHelper(varId, var, valueData, valueKey, minValue, maxValue);
}

bool RemoteConfigFacade::SetFloatHelper(std::string_view varId, float& var, const Json& valueData,
                                        std::string_view valueKey, float minValue, float maxValue)
{
    return SetNumberHelper(varId, var, valueData, valueKey, minValue, maxValue);
}

bool RemoteConfigFacade::SetDoubleHelper(std::string_view varId, double& var, const Json& valueData,
                                         std::string_view valueKey, double minValue, double maxValue)
{
    return SetNumberHelper(varId, var, valueData, valueKey, minValue, maxValue);
}

template <class T>
bool RemoteConfigFacade::SetNumberInRange(std::string_view varId, T& var, const Json& valueData,
                                          std::string_view valueKey, RemoteConfigRange range)
{
    // The bounds are converted to T rather than the value to double, so large 64-bit integers are
    // compared without losing digits.
    return SetNumberHelper(varId, var, valueData, valueKey, Bound<T>(range.min), Bound<T>(range.max));
}

// The kinds of number that a record can declare a range for.
using Range = RemoteConfigRange;
// The template is defined in this source file, so other files, RemoteConfigReader.cpp among them,
// can link only to the types instantiated here.
template bool RemoteConfigFacade::SetNumberInRange(std::string_view, int&, const Json&, std::string_view, Range);
template bool RemoteConfigFacade::SetNumberInRange(std::string_view, int64_t&, const Json&, std::string_view, Range);
template bool RemoteConfigFacade::SetNumberInRange(std::string_view, uint64_t&, const Json&, std::string_view, Range);
template bool RemoteConfigFacade::SetNumberInRange(std::string_view, float&, const Json&, std::string_view, Range);
template bool RemoteConfigFacade::SetNumberInRange(std::string_view, double&, const Json&, std::string_view, Range);

bool RemoteConfigFacade::SetStringHelper(std::string_view, std::string& var, const Json& valueData,
                                         std::string_view valueKey, bool allowNonString)
{
    const Json data = SetHelper_ValidateValueData(valueData, valueKey);
    std::string value;
    // Missing data leaves var alone, whatever allowNonString says.
    return data && TryGetStringValue(data, value, allowNonString) && SetHelper_CheckSetValue(var, value);
}

bool RemoteConfigFacade::SetEnumHelper(std::string_view varId, const TypeInfo& enumType, int64_t& var,
                                       const Json& valueData, std::string_view valueKey)
{
    // The other overload does the reading, and this lambda turns a name into its number. Case is
    // ignored and the first enumerator that matches wins. An unknown name returns false and leaves
    // `value` untouched.
    return SetEnumHelper(varId, var, valueData, valueKey, [&](std::string_view name, int64_t& value) {
        const auto found = std::ranges::find_if(
            enumType.enumerators, [&](const Enumerator& each) { return Text::EqualsIgnoreCase(each.name, name); });
        if (found == enumType.enumerators.end())
            return false;
        value = found->value;
        return true;
    });
}

bool RemoteConfigFacade::ProcessArrayHelper(const Json& arrayData, const DOnProcessArrayElement<int>& onProcessElement)
{
    if (!arrayData.IsArray() || !onProcessElement)
        return false;
    bool hasChanged = false;
    for (size_t i = 0; i < arrayData.Size(); ++i)
        hasChanged |= onProcessElement(static_cast<int>(i), arrayData.At(i));
    return hasChanged;
}

bool RemoteConfigFacade::ProcessArrayHelper(const Json& arrayData, std::string_view elementIdKey,
                                            std::string_view elementDataKey,
                                            const DOnProcessArrayElement<std::string>& onProcessElement)
{
    // A value that is not an array is left for the index overload to refuse.
    if (elementIdKey.empty() || !onProcessElement)
        return false;
    // An element that returns false here is only passed over. Those after it are still processed,
    // and the result is true if at least one callback reported a change.
    return ProcessArrayHelper(arrayData, [&](int, const Json& element) {
        if (!element.IsObject())
            return false;
        const std::string elementId = TryGetString(element, elementIdKey);
        if (elementId.empty()) {
            Log::Error("{}[IterateArrayHelper] Null or empty elementId", LOG_TAG);
            return false;
        }
        // Without a data key the callback gets the whole element, its id included.
        const Json elementData = elementDataKey.empty() ? element : element.Get(elementDataKey);
        if (!elementData) {
            Log::Error("{}[IterateArrayHelper] Failed to find elementDataKey: {}", LOG_TAG, elementDataKey);
            return false;
        }
        return onProcessElement(elementId, elementData);
    });
}

} // namespace BrellowEngine
