#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Text.h"
#include "platform/storage/Store.h"

namespace BrellowEngine {

/// Readers and writers for the types that the key-value store does not hold itself. A bool is stored as 0 or 1, the
/// rest as text that is the same in every locale. A missing or unreadable value gives the default.
class PlayerPrefsUtils {
public:
    template <class T>
    using TryParseValue = std::optional<T> (*)(std::string_view text);
    /// Holds 18 decimal digits exactly, or more.
    using Decimal = long double;

    static bool GetBool(std::string_view saveKey, bool defaultValue = false);
    static int64_t GetLong(std::string_view saveKey, int64_t defaultValue = 0);
    static uint64_t GetULong(std::string_view saveKey, uint64_t defaultValue = 0);
    static double GetDouble(std::string_view saveKey, double defaultValue = 0);
    static Decimal GetDecimal(std::string_view saveKey, Decimal defaultValue = 0);
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = {});

    static void SetBool(std::string_view saveKey, bool value);
    static void SetLong(std::string_view saveKey, int64_t value);
    static void SetULong(std::string_view saveKey, uint64_t value);
    static void SetDouble(std::string_view saveKey, double value);
    static void SetDecimal(std::string_view saveKey, Decimal value);
    /// Keeps whole seconds.
    static void SetDateTime(std::string_view key, DateTime value);
    static void SetDate(std::string_view key, DateTime value);

    template <class T>
    static T GetStringAsValue(std::string_view saveKey, T defaultValue, TryParseValue<T> tryParseFunc)
    {
        if (!Store::Has(saveKey))
            return defaultValue;
        return tryParseFunc(Store::GetString(saveKey)).value_or(defaultValue);
    }

    template <class T>
    static void SetValueAsString(std::string_view saveKey, const T& value)
    {
        if constexpr (std::floating_point<T>)
            Store::SetString(saveKey, Text::RoundTrip(value));
        else
            Store::SetString(saveKey, Text::From(value));
    }
};

} // namespace BrellowEngine
