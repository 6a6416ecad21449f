#include "engine/lifecycle/device/AndroidUtils.h"

#include "engine/core/Prelude.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/Text.h"
#include "platform/device/Java.h"

namespace BrellowEngine {
namespace {

constexpr int PERMISSION_GRANTED = 0;

/// None when the phone refuses to tell.
std::optional<std::string> ReadTelephonyId()
{
    const JavaValue serviceName = JavaObject::Class("android.content.Context").Field("TELEPHONY_SERVICE");
    const auto telephony = JavaObject::CurrentActivity().Call<JavaObject>("getSystemService", {serviceName});
    try {
        return telephony.Call<std::string>("getDeviceId");
    } catch (const JavaException&) {
        return std::nullopt;
    }
}

std::string ReadSecureSettingsId()
{
    const JavaObject settings = JavaObject::Class("android.provider.Settings$Secure");
    const JavaValue resolver = JavaObject::CurrentActivity().Call("getContentResolver");
    return settings.Call<std::string>("getString", {resolver, settings.Field("ANDROID_ID")});
}

std::string ReadWifiAddress()
{
    const std::optional<std::string> text = Files::TryRead("/sys/class/net/wlan0/address");
    if (!text)
        return "00000000000000000000000000000000";
    return Text::Replace(text->substr(0, text->find_first_of("\r\n")), ":", "");
}

} // namespace

bool AndroidUtils::IsPermissionGranted(std::string_view perm)
{
    const JavaObject context = JavaObject::Class("android.support.v4.content.ContextCompat");
    return context.Call<int>("checkSelfPermission", {JavaObject::CurrentActivity(), std::string(perm)}) ==
           PERMISSION_GRANTED;
}

void AndroidUtils::RequestPermissions(std::span<const std::string> perms, int requestId)
{
    const std::vector<std::string> names(perms.begin(), perms.end());
    Log::Info("[AndroidUtils] Calling requestPermissions with {} perms ({}, ...), and request ID {}", names.size(),
              names.at(0), requestId);
    JavaObject::CurrentActivity().Call("requestPermissions", {names, requestId});
}

bool AndroidUtils::AreNotificationsEnabled()
{
    return JavaObject::Class("android.support.v4.app.NotificationManagerCompat")
        .Call<JavaObject>("from", {JavaObject::CurrentActivity()})
        .Call<bool>("areNotificationsEnabled");
}

std::string AndroidUtils::GetDeviceUniqueIdentifier_ReadPhoneState(bool oldBehaviour)
{
    const std::optional<std::string> telephonyId = ReadTelephonyId();
    const bool useSecureSettings = oldBehaviour ? telephonyId == "" : !telephonyId;
    const std::string id = useSecureSettings ? ReadSecureSettingsId() : telephonyId.value_or("");
    return GetMd5Hash(id.empty() ? ReadWifiAddress() : id);
}

std::string AndroidUtils::GetMd5Hash(std::string_view input)
{
    return input.empty() ? "" : Hash::Md5Hex(input);
}

} // namespace BrellowEngine
