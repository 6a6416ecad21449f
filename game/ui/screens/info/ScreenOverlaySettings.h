#pragma once

#include "game/ui/screens/Overlay.h"
#include "platform/ui/Slider.h"

namespace Velmor {

/// Volumes and vibration. A volume is heard at once, and stored when the overlay closes.
class ScreenOverlaySettings : public Overlay<ScreenOverlaySettings> {
public:
    static void Describe(Type<ScreenOverlaySettings>& type);

    void OnMusicVolumeSliderChanged();
    void OnSfxVolumeSliderChanged();
    void OnVibrateToggle();
    void OnCloseBtn() { Close(); }

private:
    void OnShowOverlay() override;
    void OnExitScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;
    void RefreshVibrateSwitch();

    Handle<Slider> _musicVolumeSlider;
    Handle<Slider> _sfxVolumeSlider;
    Handle<SceneObject> _vibrateOn;
    Handle<SceneObject> _vibrateOff;
};

} // namespace Velmor
