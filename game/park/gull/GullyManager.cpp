/*
 * Runs the gull's cycle of waiting, appearing and leaving. The timed event ends in SpawnGully,
 * which only raises a flag; Tick waits until the player is free, then shows the figure and hands
 * it to the HUD layer. The layer's callback, or the exit of the reward overlay, leads to
 * ResetGullyAndSetInterval, which hides the gull and starts the next wait. Sound follows the
 * figure through ToggleGullyObjActive.
 */
#include "game/park/gull/GullyManager.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/sound/SoundFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/Cutscene.h"
#include "game/park/data/GameData.h"
#include "game/park/gull/Gully.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/hud/ScreenLayerGully.h"
#include "game/ui/screens/ParkCover.h"
#include "game/ui/screens/rewards/ScreenOverlayGullyReward.h"
#include "platform/animation/Tween.h"
#include "platform/audio/SoundSource.h"

namespace Velmor {

namespace {

constexpr float AUDIO_FADE_SECONDS = 0.5f;

} // namespace

void GullyManager::Describe(Type<GullyManager>& type)
{
    type.Base<BrellowMonoSingleton<GullyManager>>();
    type.Field("_gully", &GullyManager::_gully);
    type.Field("_gullyAudioSource", &GullyManager::_gullyAudioSource);
}

void GullyManager::Created()
{
    ParkSingleton::Created();
    if (SoundFacade::_pExists() && _gullyAudioSource) {
        _gullyAudioSource = SoundFacade::_pInstance()->PlayLoopingSFX(GlobalDefines::AUDIO_GROUP_GULLY);
        // The loop starts silent, and its own volume is kept as the level that later fades rise
        // to.
        if (_gullyAudioSource)
            _gullyAudioMaxVolume = std::exchange(_gullyAudioSource->volume, 0);
    }
    if (GameData::_pGlobalData())
        _goldenGullyShowFreq = GameData::_pGlobalData()->_pGoldenGullyFreq();
}

void GullyManager::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    if (const Handle<ScreenBase> overlay = ScreenOverlayGullyReward::_pInstance())
        overlay->_pOnExitScreen.Add(this, &GullyManager::ResetGullyAndSetInterval);
    // The search includes inactive objects, because a hidden figure has switched its own object
    // off.
    if (const Handle<ScreenBase> layer = ScreenLayerGully::_pInstance(); layer && !_gully)
        _gully = layer->GetComponentInChildren<Gully>(EInactive::INCLUDE);

    // The event is registered before the reset below starts its interval.
    RegisterTimedEvent(this, {this, &GullyManager::SpawnGully});
    ResetGullyAndSetInterval();
    _initState = InitialisationState::FINISHED;
}

void GullyManager::Destroyed()
{
    ParkSingleton::Destroyed();
    UnRegisterTimedEvent(this);

    // The loop belongs to the sound facade, which outlives the park.
    if (SoundFacade::_pExists() && _gullyAudioSource) {
        // The fade drives this source's volume, so it ends before the source is given back.
        _audioFade.Kill();
        SoundFacade::_pInstance()->StopLoopingAudioByAudioSource(_gullyAudioSource);
    }
}

void GullyManager::SpawnGully()
{
    _spawnGullyWhenPossible = true;
    ++_gullyTimeSinceInteractionCount;
    // With a frequency of 3, counts 1 and 2 bring plain gulls and count 3 a golden one, then again
    // at 6. Playing the gull's game sets the count back to 0, so the third gull after it is
    // golden. A frequency of 0 means no golden gulls, and testing it first avoids a division by
    // zero.
    _isGolden = _goldenGullyShowFreq != 0 && _gullyTimeSinceInteractionCount % _goldenGullyShowFreq == 0;
}

void GullyManager::Tick()
{
    if (!_spawnGullyWhenPossible || !CanShowGully())
        return;

    // Lowered before the gull appears, so one elapsed interval brings one gull.
    _spawnGullyWhenPossible = false;
    ToggleGullyObjActive(true);
    if (const Handle<ScreenLayerGully> layer = ScreenLayerGully::_pInstance())
        layer->ToggleGullyActive(true, false, {this, &GullyManager::ResetGullyAndSetInterval});
}

// Asked only before a gull appears; one already in flight is not called back when these conditions
// change.
bool GullyManager::CanShowGully()
{
    return ParkManager::_pState() == EParkState::OPEN && ParkCover::IsPlayerFree() &&
           !Cutscene::_pIsAnyCutscenePlaying() && !FtueController::_pIsFtueActive();
}

void GullyManager::ResetGullyAndSetInterval()
{
    ToggleGullyObjActive(false);
    StartTimedEvent(this, GameData::_pGlobalData()->_pGullyInterval());
}

// Whether the figure is golden was settled in SpawnGully, so a gull that had to wait keeps its
// colour.
void GullyManager::ToggleGullyObjActive(bool isActive)
{
    _isGullyActiveOnScreen = isActive;
    if (_gully)
        isActive ? _gully->Show(_isGolden) : _gully->Hide();
    FadeGullyAudio(isActive, AUDIO_FADE_SECONDS);
}

// The old fade is ended first, so that two tweens never pull at the same volume. A duration of 0
// is used to silence the gull when it is pressed.
void GullyManager::FadeGullyAudio(bool isFadeIn, float duration)
{
    _audioFade.Kill();
    _audioFade = Tween::Volume(_gullyAudioSource, isFadeIn ? _gullyAudioMaxVolume : 0, duration);
}

void GullyManager::TurnGully(bool isFacingLeft)
{
    if (_gully)
        _gully->Turn(isFacingLeft);
}

// A press while the overlay is showing does nothing. Otherwise the game opens and the next
// interval waits for the overlay's exit, for which OnStartInitialising has subscribed.
void GullyManager::OnGullyPressed()
{
    const Handle<ScreenBase> overlay = ScreenOverlayGullyReward::_pInstance();
    if (overlay && overlay->_pIsShowing())
        return;
    // The layer has ended the flight already, and without the game's exit nothing else would bring the next gull.
    if (!overlay || !_isGullyActiveOnScreen)
        return ResetGullyAndSetInterval();

    InteractionManager::DelayInteraction();
    ScreenHelper::ShowScreen(overlay, true);
    FadeGullyAudio(false, 0);
}

} // namespace Velmor
