#pragma once

#include "engine/core/Prelude.h"

#include <optional>

namespace BrellowEngine {

enum class eHapticType { SELECTION, SUCCESS, WARNING, FAILURE, LIGHT_IMPACT, MEDIUM_IMPACT, HEAVY_IMPACT };

/// Short vibrations for taps, purchases and rewards, and the player's switch for them.
class HapticManager {
public:
    using eHapticType = BrellowEngine::eHapticType;

    static constexpr std::string_view LOG_TAG = "[HapticManager] ";
    static constexpr bool IS_DEFAULT_ON = true;

    /// Silent when vibration is off, or when the device fails.
    static void DoHaptic(eHapticType type);
    static void DoVibrate();

    static bool IsActive();
    static void SetIsActive(bool isActive);
    static void ToggleVibrate() { SetIsActive(!IsActive()); }

    // These ignore the switch, and let the device's failures through. A pattern alternates pauses and pulses, in
    // milliseconds; amplitudes go up to 255; a `repeat` of -1 plays it once.
    static void AndroidVibrate(int64_t milliseconds);
    static void AndroidVibrate(int64_t milliseconds, int amplitude);
    static void AndroidVibrate(const std::vector<int64_t>& pattern, int repeat);
    static void AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
    static void AndroidCancelVibrations();
    static int AndroidSDKVersion();

    static bool IsAndroid() { return true; }
    static bool IsiOS() { return false; }
    static bool IsHapticsSupported() { return false; }
    static std::optional<std::string> iOSSDKVersion() { return std::nullopt; }

    // The other mobile platform's feedback generators, which this one lacks.
    static void InstantiateFeedbackGenerators() {}
    static void ReleaseFeedbackGenerators() {}
    static void SelectionHaptic() {}
    static void SuccessHaptic() {}
    static void WarningHaptic() {}
    static void FailureHaptic() {}
    static void LightImpactHaptic() {}
    static void MediumImpactHaptic() {}
    static void HeavyImpactHaptic() {}
    static void iOSInitializeHaptics() {}
    static void iOSReleaseHaptics() {}
    static void iOSTriggerHaptics(eHapticType) {}

private:
    static void Play(eHapticType type);

    inline static int _sdkVersion = -1;
};

} // namespace BrellowEngine
