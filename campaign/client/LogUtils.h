#pragma once

#include "campaign/client/Flags.h"

#include <string>
#include <string_view>

/// The SDK's optional log lines. Each class has a set of log flags, all off by default, and logs under its own name.
namespace VantrixOrbiqSDK::LogUtils {

/// Writes one information line whose tag shows in `color`.
void Log(std::string_view color, std::string_view tag, std::string_view content);

void ConditionalLog(bool condition, std::string_view color, std::string_view tag, std::string_view content);

template <FlagSet E>
void ConditionalLog(E value, E required, std::string_view color, std::string_view tag, std::string_view content)
{
    ConditionalLog(HasAnyFlag(value, required), color, tag, content);
}

/// What stands in a log line in place of an API key or a redemption code.
inline constexpr std::string_view Mask = "***";

/// Masks the secret members of a JSON text, which may be malformed or cut off.
std::string MaskSecrets(std::string_view json);

} // namespace VantrixOrbiqSDK::LogUtils
