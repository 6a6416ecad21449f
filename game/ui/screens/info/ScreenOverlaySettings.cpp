/*
 * Copies the stored volumes and the vibration state into the widgets when shown, and passes each
 * change on as it is made. Leaving the screen sends both volumes once more with the last argument
 * true, which stores them. Both sliders must be in the layout, while the vibration objects may be
 * left out.
 */
#include "game/ui/screens/info/ScreenOverlaySettings.h"

#include "engine/ui/sound/SoundFacade.h"
#include "services/haptics/HapticManager.h"

namespace Velmor {

using enum SoundFacade::eVolumeChannels;

void ScreenOverlaySettings::Describe(Type<ScreenOverlaySettings>& type)
{
    type.Base<ScreenBase>();
    type.Field("_musicVolumeSlider", &ScreenOverlaySettings::_musicVolumeSlider);
    type.Field("_sfxVolumeSlider", &ScreenOverlaySettings::_sfxVolumeSlider);
    type.Field("_vibrateOn", &ScreenOverlaySettings::_vibrateOn);
    type.Field("_vibrateOff", &ScreenOverlaySettings::_vibrateOff);
    type.Method("OnMusicVolumeSliderChanged", &ScreenOverlaySettings::OnMusicVolumeSliderChanged);
    type.Method("OnSfxVolumeSliderChanged", &ScreenOverlaySettings::OnSfxVolumeSliderChanged);
    type.Method("OnVibrateToggle", &ScreenOverlaySettings::OnVibrateToggle);
    type.Method("OnCloseBtn", &ScreenOverlaySettings::OnCloseBtn);
}

void ScreenOverlaySettings::OnShowOverlay()
{
    // Set silently, so that filling in the sliders does not count as the player moving them.
    _musicVolumeSlider->SetValueSilently(SoundFacade::GetVolumeLevel(MUSIC_MASTER));
    _sfxVolumeSlider->SetValueSilently(SoundFacade::GetVolumeLevel(SFX_MASTER));
    RefreshVibrateSwitch();
}

void ScreenOverlaySettings::OnExitScreen()
{
    Overlay::OnExitScreen();
    // The sliders are read here whichever way the overlay was closed, so the back button stores
    // the volumes too.
    SoundFacade::SetVolumeLevel(MUSIC_MASTER, _musicVolumeSlider->Value(), true);
    SoundFacade::SetVolumeLevel(SFX_MASTER, _sfxVolumeSlider->Value(), true);
}

void ScreenOverlaySettings::OnDeviceBackButtonPressed(bool& isHandled)
{
    // Claims the press, and closes only if nobody had claimed it before; one press thus closes one
    // thing.
    if (!std::exchange(isHandled, true))
        Close();
}

void ScreenOverlaySettings::OnMusicVolumeSliderChanged()
{
    SoundFacade::SetVolumeLevel(MUSIC_MASTER, _musicVolumeSlider->Value(), false);
}

void ScreenOverlaySettings::OnSfxVolumeSliderChanged()
{
    SoundFacade::SetVolumeLevel(SFX_MASTER, _sfxVolumeSlider->Value(), false);
}

void ScreenOverlaySettings::OnVibrateToggle()
{
    HapticManager::ToggleVibrate();
    RefreshVibrateSwitch();
}

void ScreenOverlaySettings::RefreshVibrateSwitch()
{
    // The two objects work as a pair, one on and the other off, so with either missing neither is
    // touched.
    if (!_vibrateOn || !_vibrateOff)
        return;
    _vibrateOn->SetActive(HapticManager::IsActive());
    _vibrateOff->SetActive(!HapticManager::IsActive());
}

} // namespace Velmor
