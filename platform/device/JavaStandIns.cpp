#include "platform/device/JavaStandIns.h"

#include "platform/device/Device.h"
#include "platform/device/Java.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {
namespace {

using JavaClasses::DefineField;
using JavaClasses::DefineMethod;
using JavaClasses::Method;

constexpr std::string_view Activity = "android.app.Activity";
constexpr std::string_view Vibrator = "android.os.Vibrator";
constexpr std::string_view Telephony = "android.telephony.TelephonyManager";

// Without an argument the result is `monostate`, which serves for void methods.
Method Returning(JavaValue result = {})
{
    return [result](const JavaObject&, const JavaArguments&) { return result; };
}

// The lambda keeps only a view of the name, so the characters must outlive the table's entry;
// string literals do. The call's arguments become the new object's constructor arguments.
Method Making(std::string_view className)
{
    return [className](const JavaObject&, const JavaArguments& arguments) {
        return JavaObject::New(className, arguments);
    };
}

// The description is read at each call and not when the method is defined, so the answer follows
// the description of that moment.
template <class T>
Method Reading(T DeviceDescription::* member)
{
    return [member](const JavaObject&, const JavaArguments&) { return Device::Description().*member; };
}

/// There is one thread: what would run on another runs at the start of the next frame.
JavaValue RunLater(const JavaArguments& arguments)
{
    // A missing argument, or one that is not a callback, such as null, leaves nothing to run and
    // is passed over.
    const auto* runnable = arguments.empty() ? nullptr : std::get_if<Callback<>>(&arguments[0]);
    if (runnable)
        FrameLoop::Post(*runnable);
    return {};
}

JavaValue GetSystemService(const JavaObject&, const JavaArguments& arguments)
{
    const auto& name = std::get<std::string>(arguments[0]);
    // Another service name gives null, not an exception.
    if (name != "vibrator" && name != "phone")
        return {};
    return JavaObject::New(name == "vibrator" ? Vibrator : Telephony, {});
}

void DefineActivity()
{
    DefineMethod(Activity, "getSystemService(String)", GetSystemService);
    DefineMethod(Activity, "runOnUiThread(Runnable)",
                 [](const JavaObject&, const JavaArguments& arguments) { return RunLater(arguments); });
    // Made once, after the methods above have added the activity's class to the table.
    DefineField(JavaClasses::Player, "currentActivity", JavaObject::New(Activity, {}));
    // `start()` takes no arguments: the `Runnable` is the one that the thread object was
    // constructed with.
    DefineMethod("java.lang.Thread", "start()",
                 [](const JavaObject& self, const JavaArguments&) { return RunLater(self.ConstructorArguments()); });
}

void DefineVibration()
{
    // `vibrate(Object)` is the form that accepts an effect object made by the methods below.
    for (const char* signature : {"vibrate(long)", "vibrate(long[],int)", "vibrate(Object)", "cancel()"})
        DefineMethod(Vibrator, signature, Returning());

    constexpr std::string_view effect = "android.os.VibrationEffect";
    for (const char* signature :
         {"createOneShot(long,int)", "createWaveform(long[],int)", "createWaveform(long[],int[],int)"})
        DefineMethod(effect, signature, Making(effect));
}

void DefinePermissions()
{
    constexpr int granted = 0;
    DefineMethod("android.support.v4.content.ContextCompat", "checkSelfPermission(Object,String)", Returning(granted));
    DefineMethod(Activity, "requestPermissions(String[],int)", Returning());

    constexpr std::string_view notifications = "android.support.v4.app.NotificationManagerCompat";
    // `from` is called on the class and gives an object of that same class, on which
    // `areNotificationsEnabled()` is then called.
    DefineMethod(notifications, "from(Object)", Making(notifications));
    DefineMethod(notifications, "areNotificationsEnabled()", Returning(true));
}

void DefineIdentifiers()
{
    // The value must equal the name that `GetSystemService` compares with, or the lookup through
    // this constant would give null.
    DefineField("android.content.Context", "TELEPHONY_SERVICE", "phone");
    DefineMethod(Telephony, "getDeviceId()", Reading(&DeviceDescription::uniqueId));

    constexpr std::string_view resolver = "android.content.ContentResolver";
    constexpr std::string_view settings = "android.provider.Settings$Secure";
    // The resolver has no members that would add its class, yet `getContentResolver()` makes an
    // object of it.
    JavaClasses::Define(resolver);
    DefineMethod(Activity, "getContentResolver()", Making(resolver));
    DefineField(settings, "ANDROID_ID", "android_id");
    // The arguments are ignored, so whichever setting is asked for, the answer is the same id that
    // `getDeviceId()` gives.
    DefineMethod(settings, "getString(Object,String)", Reading(&DeviceDescription::uniqueId));
}

void DefineAdvertisingId()
{
    constexpr std::string_view info = "com.google.android.gms.ads.identifier.AdvertisingIdClient$Info";
    DefineMethod("com.google.android.gms.ads.identifier.AdvertisingIdClient", "getAdvertisingIdInfo(Object)",
                 Making(info));
    DefineMethod(info, "getId()", Reading(&DeviceDescription::advertisingId));
    DefineMethod(info, "isLimitAdTrackingEnabled()", Reading(&DeviceDescription::limitsAdTracking));
}

} // namespace

void DefineJavaStandIns()
{
    DefineActivity();
    DefineVibration();
    DefinePermissions();
    DefineIdentifiers();
    DefineAdvertisingId();
}

} // namespace Platform
