/*
 * Turns a haptic type into a pulse or a pattern of pulses and plays it through Android's vibrator
 * service. DoHaptic checks the player's saved switch, and Play picks the timings. The
 * AndroidVibrate overloads then reach the vibrator, those with amplitudes by way of a check of the
 * API level. That level and the vibrator object are fetched once and kept. Failures travel up as
 * exceptions, which DoHaptic swallows and the other methods let through.
 */
#include "services/haptics/HapticManager.h"

#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/Java.h"
#include "platform/storage/Store.h"

namespace BrellowEngine {
namespace {

constexpr std::string_view SETTING_KEY = "vibrate";
/// The last API level whose vibrator knows no amplitudes.
constexpr int LAST_LEVEL_WITHOUT_EFFECTS = 25;
constexpr int PLAY_ONCE = -1;

// Durations are in milliseconds.
constexpr int64_t _lightDuration = 20, _mediumDuration = 40, _heavyDuration = 80;
constexpr int _lightAmplitude = 40, _mediumAmplitude = 120, _heavyAmplitude = 255;

const JavaObject& AndroidVibrator()
{
    // If the lookup throws, the static stays unset and the next call tries again.
    static const auto vibrator = JavaObject::CurrentActivity().Call<JavaObject>("getSystemService", {"vibrator"});
    return vibrator;
}

/// Plays the effect that `factory` makes of its arguments, or on an older device the plain form.
void Vibrate(std::string_view factory, const JavaArguments& effectArguments, const JavaArguments& plainArguments)
{
    if (HapticManager::AndroidSDKVersion() <= LAST_LEVEL_WITHOUT_EFFECTS) {
        AndroidVibrator().Call("vibrate", plainArguments);
        return;
    }
    // Looked up only past the level check, because android.os.VibrationEffect does not exist on
    // API level 25 and below.
    static const JavaObject VibrationEffectClass = JavaObject::Class("android.os.VibrationEffect");
    AndroidVibrator().Call("vibrate", {VibrationEffectClass.Call(factory, effectArguments)});
}

} // namespace

void HapticManager::DoHaptic(eHapticType type)
{
    if (!IsActive())
        return;
    // Covers the lookup of the service and the reading of the API level as well as the vibration
    // itself.
    try {
        Play(type);
    } catch (const std::exception&) {
        // A missed pulse must never interrupt the tap that asked for it.
    }
}

void HapticManager::Play(eHapticType type)
{
    constexpr int64_t GAP = _lightDuration;
    switch (type) {
    case eHapticType::SELECTION:
    case eHapticType::LIGHT_IMPACT: return AndroidVibrate(_lightDuration, _lightAmplitude);
    case eHapticType::MEDIUM_IMPACT: return AndroidVibrate(_mediumDuration, _mediumAmplitude);
    case eHapticType::HEAVY_IMPACT: return AndroidVibrate(_heavyDuration, _heavyAmplitude);
    // In the patterns below, even places are pauses and odd places are pulses, so the leading 0
    // starts the first pulse at once. Each amplitude belongs to the duration at the same place,
    // and both lists must have the same length. This one plays 20 ms light, 20 ms of rest and 80
    // ms heavy, 120 ms in all.
    case eHapticType::SUCCESS:
        return AndroidVibrate({0, _lightDuration, GAP, _heavyDuration}, {0, _lightAmplitude, 0, _heavyAmplitude},
                              PLAY_ONCE);
    case eHapticType::WARNING:
        return AndroidVibrate({0, _heavyDuration, GAP, _mediumDuration}, {0, _heavyAmplitude, 0, _mediumAmplitude},
                              PLAY_ONCE);
    case eHapticType::FAILURE:
        return AndroidVibrate({0, _mediumDuration, GAP, _mediumDuration, GAP, _heavyDuration, GAP, _lightDuration},
                              {0, _mediumAmplitude, 0, _mediumAmplitude, 0, _heavyAmplitude, 0, _lightAmplitude},
                              PLAY_ONCE);
    }
}

void HapticManager::DoVibrate()
{
    if (!IsActive())
        return Log::Info("{}Vibrate DISABLED", LOG_TAG);
    Log::Info("{}Standard Vibrate", LOG_TAG);
    Device::Vibrate();
}

bool HapticManager::IsActive()
{
    // A player who never touched the switch gets IS_DEFAULT_ON. Any saved number other than 1
    // counts as off.
    return Store::GetInt(SETTING_KEY, IS_DEFAULT_ON ? 1 : 0) == 1;
}

void HapticManager::SetIsActive(bool isActive)
{
    Store::SetInt(SETTING_KEY, isActive ? 1 : 0);
}

void HapticManager::AndroidVibrate(int64_t milliseconds)
{
    AndroidVibrator().Call("vibrate", {milliseconds});
}

void HapticManager::AndroidVibrate(int64_t milliseconds, int amplitude)
{
    Vibrate("createOneShot", {milliseconds, amplitude}, {milliseconds});
}

void HapticManager::AndroidVibrate(const std::vector<int64_t>& pattern, int repeat)
{
    // Without amplitudes the effect and the plain form take the same arguments.
    Vibrate("createWaveform", {pattern, repeat}, {pattern, repeat});
}

void HapticManager::AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat)
{
    // An older device drops the amplitudes and keeps the rhythm.
    Vibrate("createWaveform", {pattern, amplitudes, repeat}, {pattern, repeat});
}

void HapticManager::AndroidCancelVibrations()
{
    AndroidVibrator().Call("cancel");
}

int HapticManager::AndroidSDKVersion()
{
    // -1 means not read yet. A failed reading is not kept, so the next call parses again.
    if (_sdkVersion != -1)
        return _sdkVersion;
    const std::string& system = Device::Description().operatingSystem;
    const size_t dash = system.find('-');
    // Takes at most three characters after the first dash, so a text ending in API-100 gives 100.
    // A dash at the very end gives an empty text, not a range error, since substr allows a start
    // equal to the length.
    const std::optional<int> level = dash == system.npos ? std::nullopt : Text::ParseInt(system.substr(dash + 1, 3));
    if (!level)
        throw std::runtime_error(fmt::format("{}No API level in '{}'", LOG_TAG, system));
    return _sdkVersion = *level;
}

} // namespace BrellowEngine
