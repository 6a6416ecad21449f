/*
 * Decides whether the device counts as weak and applies what follows from that.
 * `OnStartInitialising` scores the device, lowers the quality level if needed and sets the frame
 * rate. Other code asks through the static methods, which read the singleton's score, threshold
 * and override.
 */
#include "engine/boot/fidelity/FidelityFacade.h"

#include "platform/render/Camera.h"
#include "platform/render/Quality.h"

namespace BrellowEngine {

void FidelityFacade::Describe(Type<FidelityFacade>& type)
{
    type.Base<BrellowMonoSingleton>();
    type.Field("_lowFidelityThreshold", &FidelityFacade::_lowFidelityThreshold);
    type.Field("_lowFidelityQuality", &FidelityFacade::_lowFidelityQuality);
    type.Field("_isApplyFullLoFiQualitySettings", &FidelityFacade::_isApplyFullLoFiQualitySettings);
    type.Field("_lowFidelityCameraFarClip", &FidelityFacade::_lowFidelityCameraFarClip);
    type.Field("_isForceLowFidelity", &FidelityFacade::_isForceLowFidelity);
    type.Field("_targetFrameRate", &FidelityFacade::_targetFrameRate);
}

bool FidelityFacade::_pIsLowFidelity()
{
    const Handle<FidelityFacade> facade = _pInstance();
    // Without an instance the answer is no. Before scoring, `_deviceScore` is -1, which lies below
    // the default threshold.
    return facade && (facade->_deviceScore < facade->_lowFidelityThreshold || facade->_isForceLowFidelity);
}

void FidelityFacade::ApplyCameraSettings(Handle<Camera> camera)
{
    // A far clip of 0 leaves the camera as it is.
    if (camera && _pIsLowFidelity() && _pInstance()->_lowFidelityCameraFarClip > 0)
        camera->farClip = _pInstance()->_lowFidelityCameraFarClip;
}

void FidelityFacade::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    DoInit();
    _initState = InitialisationState::FINISHED;
}

void FidelityFacade::DoInit()
{
    _deviceAnalyser.CalculateScores();
    // The score must be stored before the check below, which reads it back through the instance.
    // The fraction is cut off, so 749.9 counts as 749 and stays under a threshold of 750.
    _deviceScore = static_cast<int>(_deviceAnalyser._pOverallScore());
    if (_pIsLowFidelity() && !_lowFidelityQuality.empty())
        ApplyLowQuality();
    Clock::SetTargetFrameRate(_targetFrameRate);
}

void FidelityFacade::ApplyLowQuality() const
{
    const auto names = Quality::LevelNames();
    const auto found = std::ranges::find(names, _lowFidelityQuality);
    if (found == names.end()) {
        Log::Error("[FidelityFacade] Failed to find quality settings: {}", _lowFidelityQuality);
        return;
    }
    // A level is identified by its position in the list of names.
    const auto level = static_cast<int>(found - names.begin());
    if (level == Quality::Level())
        return;

    if (_isApplyFullLoFiQualitySettings)
        Log::Warning("[FidelityFacade] Changing quality to '{}', including expensive changes", _lowFidelityQuality);
    // Anti-aliasing is the expensive change: it needs new render targets.
    const int antiAliasing = Quality::AntiAliasing();
    // Setting the level can change anti-aliasing too, so the old value is read beforehand and put
    // back unless the full settings are wanted.
    Quality::SetLevel(level);
    if (!_isApplyFullLoFiQualitySettings)
        Quality::SetAntiAliasing(antiAliasing);
}

} // namespace BrellowEngine
