#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "platform/base/DateTime.h"

/// The server's dates, which are universal time and carry no zone.
namespace VantrixOrbiqSDK::DateTimeUtils {

inline constexpr std::string_view Format = "yyyy-MM-dd HH:mm:ss";
inline constexpr DateTime DefaultFallbackDateTime = DateTime::Min();

enum class Zone { Utc, Local };

/// Cuts off a fraction of a second.
std::string_view StripFraction(std::string_view str);

/// These give the fallback for an absent text, or one that does not match exactly.
int64_t ParseTicks(const OptionalText& str, std::string_view format = Format, int64_t fallback = 0);
DateTime ParseDateTime(const OptionalText& str, std::string_view format = Format,
                       DateTime fallback = DefaultFallbackDateTime);

std::string ParseDateTimeString(int64_t ticks, std::string_view format = Format);
std::string ParseDateTimeString(DateTime dateTime);

int64_t ParseUtcUnixTimeMilliseconds(DateTime dateTime, Zone zone = Zone::Utc);

/// The short time and the short date, as the device's language writes them.
std::string GetDateTimeDisplayString(DateTime dateTime);

} // namespace VantrixOrbiqSDK::DateTimeUtils
