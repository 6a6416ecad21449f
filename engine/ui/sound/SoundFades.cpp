/*
 * Cross-fades music between two sources and fades the game's effects out, by moving mixer levels
 * over real time. PlayMusic and FadeMusicOut set _currentMusicState, which says which track should
 * be heard, and BeginMusicFade then records the starting levels. UpdateMusicFade moves both levels
 * towards that state and, when time is up, has EndMusicFade stop the tracks that are not current.
 * The effects fade keeps its own clock and can undo itself when a scene is loaded.
 */
#include "engine/ui/sound/SoundFacade.h"

#include "engine/core/math/Easing.h"
#include "platform/scene/Scenes.h"

namespace BrellowEngine {

namespace {

/// Levels fall late and rise early, so that a cross-fade has no dip in the middle.
float FadeLevel(float startDecibels, bool isRising, float time, float duration)
{
    const auto curve = isRising ? Easing::EaseType::EaseOutCircle : Easing::EaseType::EaseInCircle;
    // A duration of 0 is covered too: 0 < 0 is false, so the end level is used without easing.
    return Math::Lerp(startDecibels, isRising ? SoundFacade::VOLUME_DB_MAX : SoundFacade::VOLUME_DB_MIN,
                      time < duration ? Easing::Ease(curve, time, duration, 0.f, 1.f) : 1);
}

} // namespace

void SoundFacade::PlayMusic(std::string_view soundGroupID, float crossFadeTime, bool allowRetrigger)
{
    const auto found = _musicLookup.find(soundGroupID);
    if (found == _musicLookup.end()) {
        Log::Error("No Music with Group ID Key: {}", soundGroupID);
        return;
    }
    if (found->second == _currentMusicGroup && !allowRetrigger)
        return;

    _currentMusicGroup = found->second;
    // NONE and TRACK2 both lead to TRACK1, so the new clip goes to a source that is not the
    // current one.
    _currentMusicState = _currentMusicState == eMusicState::TRACK1 ? eMusicState::TRACK2 : eMusicState::TRACK1;
    SoundSource& track = _currentMusicState == eMusicState::TRACK1 ? *_asMusic1 : *_asMusic2;
    track.SetClip(_currentMusicGroup->GetClip());
    // Needed at every start, since EndMusicFade leaves a stopped track at volume 0.
    track.volume = _currentMusicGroup->volume;
    track.pan = _currentMusicGroup->pan;
    track.Play();
    BeginMusicFade(crossFadeTime);
}

void SoundFacade::FadeMusicOut(float fadeTime)
{
    if (!_initialised)
        return;
    // With neither track current, UpdateMusicFade lowers both.
    _currentMusicState = eMusicState::NONE;
    BeginMusicFade(fadeTime);
}

void SoundFacade::BeginMusicFade(float duration)
{
    _isMusicFading = true;
    _musicFadeStartTime = _pRealTime();
    _musicFadeDuration = duration;
    // Starting from the present levels lets a new fade take over from an unfinished one without a
    // jump.
    _music1FadeStartDB = Level(MIXER_PARAM_VOL_MUSIC1);
    _music2FadeStartDB = Level(MIXER_PARAM_VOL_MUSIC2);
    if (duration == 0)
        UpdateMusicFade();
}

void SoundFacade::UpdateMusicFade()
{
    const float time = _pRealTime() - _musicFadeStartTime;
    SetLevel(MIXER_PARAM_VOL_MUSIC1,
             FadeLevel(_music1FadeStartDB, _currentMusicState == eMusicState::TRACK1, time, _musicFadeDuration));
    SetLevel(MIXER_PARAM_VOL_MUSIC2,
             FadeLevel(_music2FadeStartDB, _currentMusicState == eMusicState::TRACK2, time, _musicFadeDuration));
    // The same time and limit as in FadeLevel, so both levels are at their ends before a source is
    // stopped.
    if (time >= _musicFadeDuration)
        EndMusicFade();
}

void SoundFacade::EndMusicFade()
{
    const auto silence = [](SoundSource& track) {
        track.Stop();
        track.volume = 0;
    };
    _isMusicFading = false;
    if (_currentMusicState != eMusicState::TRACK1)
        silence(*_asMusic1);
    if (_currentMusicState != eMusicState::TRACK2)
        silence(*_asMusic2);
    // Lets PlayMusic start the same group again after a fade-out without allowRetrigger.
    if (_currentMusicState == eMusicState::NONE)
        _currentMusicGroup = nullptr;
}

void SoundFacade::FadeGameSFXOut(float fadeTime, bool resetFadeOnActiveSceneChange)
{
    // Drops the handler of an earlier call, so that it is neither added twice nor kept when this
    // call does not want it.
    Scenes::OnLoaded.Remove(this, &SoundFacade::FadeGameSFXOut_OnActiveSceneChanged);
    _isGameSfxFading = true;
    _gameSfxFadeStartTime = _pRealTime();
    _gameSfxFadeDuration = fadeTime;
    _gameSfxFadeStartDB = Level(MIXER_PARAM_VOL_SFX_GAME);
    UpdateGameSFXFade();
    if (resetFadeOnActiveSceneChange)
        Scenes::OnLoaded.Add(this, &SoundFacade::FadeGameSFXOut_OnActiveSceneChanged);
}

void SoundFacade::UpdateGameSFXFade()
{
    const float time = _pRealTime() - _gameSfxFadeStartTime;
    SetLevel(MIXER_PARAM_VOL_SFX_GAME, FadeLevel(_gameSfxFadeStartDB, false, time, _gameSfxFadeDuration));
    _isGameSfxFading = time < _gameSfxFadeDuration;
}

void SoundFacade::FadeGameSFXOut_OnActiveSceneChanged(const std::string& sceneName)
{
    // A load that leaves another scene current keeps both the fade and the handler.
    const bool isAdditive = sceneName != Scenes::CurrentName();
    if (isAdditive)
        return;
    Scenes::OnLoaded.Remove(this, &SoundFacade::FadeGameSFXOut_OnActiveSceneChanged);
    ResetGameSFXFade();
}

void SoundFacade::ResetGameSFXFade()
{
    _isGameSfxFading = false;
    SetLevel(MIXER_PARAM_VOL_SFX_GAME, VOLUME_DB_MAX);
}

} // namespace BrellowEngine
