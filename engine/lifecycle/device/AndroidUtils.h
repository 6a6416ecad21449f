#pragma once

#include <span>
#include <string>
#include <string_view>

namespace BrellowEngine {

/// Calls into the phone's Java classes. Their failures come through as `JavaException`.
class AndroidUtils {
public:
    static bool IsPermissionGranted(std::string_view perm);
    /// `perms` must not be empty. The answer comes through the platform's permission callback.
    static void RequestPermissions(std::span<const std::string> perms, int requestId);
    static bool AreNotificationsEnabled();

    /// A digest of the telephony id, the secure settings' id or the Wi-Fi address. The old behaviour turns to the
    /// secure settings when the telephony id is empty, the new one when it is refused.
    static std::string GetDeviceUniqueIdentifier_ReadPhoneState(bool oldBehaviour);
    /// Lower-case hexadecimal; empty for an empty text.
    static std::string GetMd5Hash(std::string_view input);
};

} // namespace BrellowEngine
