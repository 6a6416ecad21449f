#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "engine/boot/fidelity/DeviceAnalyser.h"
#include "engine/lifecycle/singletons/BrellowMonoSingleton.h"

namespace Platform {
class Camera;
}

namespace BrellowEngine {

/// The start-up job that scores the device, lowers the quality on a weak one, and sets the frame rate.
class FidelityFacade : public BrellowMonoSingleton<FidelityFacade>, public InitialisationProxy::ITarget {
public:
    static constexpr int LOW_FIDELITY_THRESHOLD_DEFAULT = 750;
    static constexpr int TARGET_FRAME_RATE_DEFAULT = 300;

    static void Describe(Type<FidelityFacade>& type);

    /// Also true before the job has scored the device.
    static bool _pIsLowFidelity();
    /// Shortens the camera's view on a low-fidelity device.
    static void ApplyCameraSettings(Handle<Camera> camera);

    void OnStartInitialising() override;

private:
    void DoInit();
    void ApplyLowQuality() const;

    int _lowFidelityThreshold = LOW_FIDELITY_THRESHOLD_DEFAULT;
    /// The name of a quality level.
    std::string _lowFidelityQuality;
    bool _isApplyFullLoFiQualitySettings = false;
    float _lowFidelityCameraFarClip = 0;
    bool _isForceLowFidelity = false;
    int _targetFrameRate = TARGET_FRAME_RATE_DEFAULT;

    DeviceAnalyser _deviceAnalyser;
    int _deviceScore = -1;
};

} // namespace BrellowEngine
