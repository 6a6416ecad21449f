/*
 * Converts between date text, ticks and Unix milliseconds. Text is parsed in `ParseTicks`, which
 * drops any fraction first.
 */
#include "campaign/client/text/DateTimeUtils.h"

#include "platform/device/Device.h"

namespace VantrixOrbiqSDK::DateTimeUtils {

std::string_view StripFraction(std::string_view str)
{
    // `Format` has 19 characters, so "2024-05-01 10:20:30.123", with its point at index 19, keeps
    // its first 19. An earlier point, as in "01.05.2024", leaves the text whole.
    const size_t point = str.rfind('.');
    return point != str.npos && point >= Format.size() ? str.substr(0, Format.size()) : str;
}

int64_t ParseTicks(const OptionalText& str, std::string_view format, int64_t fallback)
{
    const auto parsed = str ? DateTime::ParseExact(StripFraction(*str), format) : std::nullopt;
    return parsed ? parsed->Ticks() : fallback;
}

DateTime ParseDateTime(const OptionalText& str, std::string_view format, DateTime fallback)
{
    return DateTime(ParseTicks(str, format, fallback.Ticks()));
}

std::string ParseDateTimeString(int64_t ticks, std::string_view format)
{
    return DateTime(ticks).ToString(format);
}

std::string ParseDateTimeString(DateTime dateTime)
{
    return dateTime.ToString(Format);
}

int64_t ParseUtcUnixTimeMilliseconds(DateTime dateTime, Zone zone)
{
    // A time marked `Local` is shifted to universal time before counting, while `Utc` is taken as
    // it stands.
    return (zone == Zone::Utc ? dateTime : dateTime.ToUtc()).UnixMilliseconds();
}

std::string GetDateTimeDisplayString(DateTime dateTime)
{
    const bool german = Device::Description().language.starts_with("de");
    return dateTime.ToString(german ? "HH:mm - dd.MM.yyyy" : "h:mm tt - M/d/yyyy");
}

} // namespace VantrixOrbiqSDK::DateTimeUtils
