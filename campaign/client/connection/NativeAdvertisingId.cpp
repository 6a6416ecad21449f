/*
 * Asks Google's Java library for the advertising id on the calling thread first. If the library
 * throws an `IllegalStateException`, the question is put again on a new Java thread and the answer
 * is handed back on the UI thread. If the class is missing, the request goes to `Device` instead.
 * Any other Java failure reaches the callback as error text.
 */
#include "campaign/client/connection/NativeAdvertisingId.h"

#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/Java.h"

namespace VantrixOrbiqSDK::NativeAdvertisingId {
namespace {

struct Answer {
    std::string advertisingId;
    bool trackingEnabled = false;
    std::string error;

    void Give(const AdvertisingIdentifierCallback& callback) const { callback(advertisingId, trackingEnabled, error); }
};

Answer GetAdvertisingIdInfo()
{
    const auto client = JavaObject::Class("com.google.android.gms.ads.identifier.AdvertisingIdClient");
    const auto info = client.Call<JavaObject>("getAdvertisingIdInfo", {JavaObject::CurrentActivity()});
    // The library reports whether tracking is limited, so the flag is inverted: limited `true`
    // gives `trackingEnabled` `false`.
    return {info.Call<std::string>("getId"), !info.Call<bool>("isLimitAdTrackingEnabled")};
}

Answer Failure(const JavaException& failure)
{
    Log::Exception(failure);
    // The id stays empty and tracking stays off, so a failure never looks like consent.
    return {.error = failure.what()};
}

Answer TryGetAdvertisingIdInfo()
{
    try {
        return GetAdvertisingIdInfo();
    } catch (const JavaException& failure) {
        return Failure(failure);
    }
}

void RequestOnAnotherThread(const AdvertisingIdentifierCallback& callback)
{
    const Callback<> ask = [callback] {
        // The init capture fetches the answer here, on the new thread. Only the finished answer
        // crosses to the UI thread, where the callback runs.
        const Callback<> deliver = [callback, answer = TryGetAdvertisingIdInfo()] { answer.Give(callback); };
        JavaObject::CurrentActivity().Call("runOnUiThread", {deliver});
    };
    JavaObject::New("java.lang.Thread", {ask}).Call("start");
}

/// False when the app lacks the library that knows the id.
bool RequestFromAndroid(const AdvertisingIdentifierCallback& callback)
{
    Answer answer;
    try {
        answer = GetAdvertisingIdInfo();
    } catch (const JavaException& failure) {
        // Google's library throws this when it is called on the main thread. The exception type is
        // found by its name in the message text, as every Java failure is caught as one C++ type.
        if (Text::Contains(failure.what(), "java.lang.IllegalStateException")) {
            RequestOnAnotherThread(callback);
            return true;
        }
        answer = Failure(failure);
        if (Text::Contains(failure.what(), "java.lang.ClassNotFoundException")) {
            Log::Error("The advertising id library is missing. Add version 17.0.0 or later to the app or, for a game "
                       "without in-game ads, switch off _requestAdvertisingId on OrbiqConnect.");
            // The callback has not been called yet, which leaves the one answer to the fallback.
            return false;
        }
    }
    answer.Give(callback);
    return true;
}

} // namespace

bool RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback)
{
    // The move is sound because `||` evaluates the right side only after the left has returned
    // false, and by then nothing else has used up the callback.
    return RequestFromAndroid(callback) || Device::RequestAdvertisingId(std::move(callback));
}

} // namespace VantrixOrbiqSDK::NativeAdvertisingId
