/*
 * Pairs setters with getters that understand what was written. Bools travel through the store's
 * ints, while the other getters hand a parser to GetStringAsValue, and that parser's empty result
 * is what turns unreadable text into the default. Decimals and dates format their own text; the
 * remaining setters leave that to SetValueAsString.
 */
#include "engine/lifecycle/prefs/PlayerPrefsUtils.h"

#include <charconv>

namespace BrellowEngine {
namespace {

// Accepts the text only if the number runs to its very end: "12.5" gives 12.5, but "12.5x" stops
// at the x and gives none, as does an empty text.
std::optional<PlayerPrefsUtils::Decimal> ParseDecimal(std::string_view text)
{
    PlayerPrefsUtils::Decimal value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

bool PlayerPrefsUtils::GetBool(std::string_view saveKey, bool defaultValue)
{
    // Any stored number but 0 reads as true.
    return Store::GetInt(saveKey, defaultValue ? 1 : 0) != 0;
}

int64_t PlayerPrefsUtils::GetLong(std::string_view saveKey, int64_t defaultValue)
{
    return GetStringAsValue(saveKey, defaultValue, Text::ParseLong);
}

uint64_t PlayerPrefsUtils::GetULong(std::string_view saveKey, uint64_t defaultValue)
{
    return GetStringAsValue(saveKey, defaultValue, Text::ParseULong);
}

double PlayerPrefsUtils::GetDouble(std::string_view saveKey, double defaultValue)
{
    return GetStringAsValue(saveKey, defaultValue, Text::ParseDouble);
}

PlayerPrefsUtils::Decimal PlayerPrefsUtils::GetDecimal(std::string_view saveKey, Decimal defaultValue)
{
    return GetStringAsValue(saveKey, defaultValue, ParseDecimal);
}

DateTime PlayerPrefsUtils::GetDateTime(std::string_view key, DateTime defaultValue)
{
    return GetStringAsValue(key, defaultValue, DateTime::Parse);
}

void PlayerPrefsUtils::SetBool(std::string_view saveKey, bool value)
{
    Store::SetInt(saveKey, value ? 1 : 0);
}

void PlayerPrefsUtils::SetLong(std::string_view saveKey, int64_t value)
{
    SetValueAsString(saveKey, value);
}

void PlayerPrefsUtils::SetULong(std::string_view saveKey, uint64_t value)
{
    SetValueAsString(saveKey, value);
}

void PlayerPrefsUtils::SetDouble(std::string_view saveKey, double value)
{
    SetValueAsString(saveKey, value);
}

void PlayerPrefsUtils::SetDecimal(std::string_view saveKey, Decimal value)
{
    std::array<char, 64> text{};
    // Without a precision, to_chars writes the shortest text that from_chars reads back as the
    // same value.
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    Store::SetString(saveKey, std::string_view(text.data(), end));
}

void PlayerPrefsUtils::SetDateTime(std::string_view key, DateTime value)
{
    Store::SetString(key, value.ToString());
}

void PlayerPrefsUtils::SetDate(std::string_view key, DateTime value)
{
    // Drops the time of day.
    Store::SetString(key, value.ToString("yyyy-MM-dd"));
}

} // namespace BrellowEngine
