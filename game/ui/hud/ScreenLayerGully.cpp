/*
 * Moves the gull's rect along a randomly chosen path and pauses it while something else has the
 * player's attention. A flight adds this layer to the HUD, runs as one tween, and ends by landing,
 * by a press or by being switched off; those endings meet in `RemoveFlight`. Interaction and
 * cutscene events pause and resume it at once, while `LateTick` keeps the pause in step with the
 * other reasons to wait. `_tweener` tells whether there is a flight, and `_isPaused` describes
 * that flight alone.
 */
#include "game/ui/hud/ScreenLayerGully.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/Cutscene.h"
#include "game/park/data/GameData.h"
#include "game/park/gull/GullyManager.h"
#include "game/park/gull/GullyPath.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/ParkCover.h"

namespace Velmor {

namespace {

constexpr float AUDIO_FADE_SECONDS = 0.5f;

} // namespace

void ScreenLayerGully::Describe(Type<ScreenLayerGully>& type)
{
    type.Base<ScreenBase>();
    type.Field("_gullyRect", &ScreenLayerGully::_gullyRect);
    type.Method("OnGullyPressed", &ScreenLayerGully::OnGullyPressed);
}

void ScreenLayerGully::Created()
{
    ScreenBaseT::Created();
    _gullyPaths = GetComponentsInChildren<GullyPath>();
    // A speed of 200 in the data becomes 200 * 0.01 = 2 units per second along the path.
    _gullySpeed = GameData::_pGlobalData()->_pGullySpeed() * GULLY_TWEEN_PATH_SPEED_MULTIPLIER;

    const auto pause = [this] { PauseGully(true); };
    const auto resume = [this] { PauseGully(false); };
    InteractionManager::_OnInteractableBegin.Add(this, pause);
    InteractionManager::_OnInteractableEnd.Add(this, resume);
    Cutscene::_OnAnyCutsceneBegin.Add(this, pause);
    Cutscene::_OnAnyCutsceneFinish.Add(this, resume);
}

void ScreenLayerGully::LateTick()
{
    // A cutscene's own pause must hold until it finishes, so the check keeps out of the way
    // meanwhile. Otherwise it also corrects a resume that came while another reason to wait
    // remained.
    if (!Cutscene::_pIsAnyCutscenePlaying())
        PauseGully(_pIsGullyBlocked());
}

bool ScreenLayerGully::_pIsGullyBlocked() const
{
    return !ParkCover::IsPlayerFree() || InteractionManager::_pCurrentInteractable() ||
           FtueController::_pIsFtueActive();
}

void ScreenLayerGully::ToggleGullyActive(bool isActive, bool /*isGolden*/, Callback<> onPathComplete)
{
    const Handle<ScreenHud> hud = ScreenHud::_pInstance();
    if (!ScreenHelper::IsScreenShowing(hud))
        return;
    if (!isActive)
        return RemoveFlight();
    hud->AddLayer(this);
    if (_gullyRect && !_gullyPaths.empty())
        StartFlight(std::move(onPathComplete));
}

void ScreenLayerGully::StartFlight(Callback<> onPathComplete)
{
    Recycled::Vector<Vec3> waypoints = CollectionExtensions::GetRandom(_gullyPaths)->GetWaypointPositions();
    // Read before the waypoints are moved into the tween. A path needs at least one waypoint.
    _lastPosition = waypoints.at(0);
    _gullyRect->SetPosition(_lastPosition);
    Tween::KillAll(_gullyRect);
    // The last flight may have been removed while paused. Left true, the flag would make
    // `PauseGully` take this new, moving flight for a paused one.
    _isPaused = false;
    _tweener = Tween::Through(_gullyRect, std::move(waypoints), _gullySpeed).BySpeed().Ease(EEase::LINEAR);
    _tweener.OnUpdate({this, &ScreenLayerGully::FaceAlongPath});
    // The old flight is cleared away before the callback runs, so a flight that the callback
    // starts is not removed with it.
    _tweener.OnComplete({this, [this, onPathComplete] {
                             RemoveFlight();
                             onPathComplete();
                         }});
}

void ScreenLayerGully::FaceAlongPath()
{
    const Vec3 position = _gullyRect->Position();
    // True for a step to the left, as from x = 3 to x = 2, and also when x has not changed.
    if (const Handle<GullyManager> manager = GullyManager::_pInstance())
        manager->TurnGully(position.x <= _lastPosition.x);
    _lastPosition = position;
}

void ScreenLayerGully::RemoveFlight()
{
    // The member is emptied before the kill, so `PauseGully` has nothing to act on from here.
    std::exchange(_tweener, {}).Kill();
    if (const Handle<ScreenHud> hud = ScreenHud::_pInstance())
        hud->RemoveLayer(this);
}

void ScreenLayerGully::PauseGully(bool isPaused)
{
    // `LateTick` calls this every frame outside cutscenes; only a change of state gets past here,
    // so the audio fade is not restarted each time.
    if (!_tweener || _isPaused == isPaused)
        return;
    _isPaused = isPaused;
    if (isPaused)
        _tweener.Pause();
    else
        _tweener.Play();

    if (const Handle<GullyManager> manager = GullyManager::_pInstance()) {
        manager->FadeGullyAudio(!isPaused, AUDIO_FADE_SECONDS);
        manager->ToggleGullyObjActive(!isPaused);
    }
}

void ScreenLayerGully::OnGullyPressed()
{
    if (InteractionManager::_pCurrentInteractable())
        return;
    RemoveFlight();
    if (const Handle<GullyManager> manager = GullyManager::_pInstance())
        manager->OnGullyPressed();
}

void ScreenLayerGully::LerpGullyRectToScale(Vec3 scale)
{
    // Covers a share of the remaining gap: at 60 frames a second 10 / 60, about 0.17. The clamp
    // makes a frame of 0.1 seconds or longer land on the target instead of overshooting.
    if (_gullyRect && _gullyRect->LocalScale() != scale)
        _gullyRect->SetLocalScale(
            glm::mix(_gullyRect->LocalScale(), scale, Math::Clamp01(Clock::DeltaTime() * GULLY_ROTATE_SPEED)));
}

} // namespace Velmor
