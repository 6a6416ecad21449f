/*
 * Shortens amounts through two tables that run in step: the last threshold at or below a value
 * gives its power of a thousand, and the suffix sits two slots lower.
 */
#include "game/GlobalDefines.h"

#include "platform/base/Text.h"

namespace Velmor {

namespace {

constexpr int FIRST_SHORTENED_POWER = 2;

// The last entry, 1e309, overflows to infinity, so a finite value finds a threshold above it.
const std::array<double, GlobalDefines::POWER_MAX> _moneyThresholdValues = [] {
    std::array<double, GlobalDefines::POWER_MAX> values{};
    for (int power = 0; power < GlobalDefines::POWER_MAX; ++power)
        values[power] = std::pow(10.0, 3 * power);
    return values;
}();

// Four named suffixes and 4 x 25 letter pairs, without W, fill the 104 slots exactly; one more
// letter would write past the end.
const std::array<std::string, GlobalDefines::POWER_MAX> MONEY_SUFFIX = [] {
    std::array<std::string, GlobalDefines::POWER_MAX> suffixes{"M", "B", "T", "Q"};
    auto next = std::ranges::find(suffixes, "");
    for (const char first : std::string_view("ABCD")) {
        for (const char second : std::string_view("ABCDEFGHIJKLMNOPQRSTUVXYZ"))
            *next++ = {first, second};
    }
    return suffixes;
}();

} // namespace

std::string GlobalDefines::DoubleToFormattedString(double value, std::optional<Color> valueColour, bool useShortFormat,
                                                   bool useDecimalUnderThousand, int decimalPlaces)
{
    const auto above = std::ranges::upper_bound(_moneyThresholdValues, value);
    const auto power = above - _moneyThresholdValues.begin() - 1;
    // 1.5 million reaches the thresholds 1, 1e3 and 1e6, so power is 2 and the suffix slot 0, "M".
    // Infinity and NaN find the end.
    if (power < FIRST_SHORTENED_POWER || above == _moneyThresholdValues.end())
        return Text::From(value, useDecimalUnderThousand && value < 1000 ? "N2" : "N0");

    const std::string number =
        Text::From(value / _moneyThresholdValues[power], fmt::format("N{0}", useShortFormat ? 0 : decimalPlaces));
    const std::string& suffix = MONEY_SUFFIX[power - FIRST_SHORTENED_POWER];
    return number + (valueColour ? fmt::format("<#{0}>{1}</color>", valueColour->ToHexRgba(), suffix) : suffix);
}

} // namespace Velmor
