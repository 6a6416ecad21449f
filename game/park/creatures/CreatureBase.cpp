/*
 * Keeps the state that creatures share and drops a new one into its tank. `Created` finds the area
 * and enters INIT; subclasses that override `SwitchState` call this version to record the state
 * and the one to return to. `DropInTank` lifts the creature, tweens it down and leaves the splash
 * to a routine that runs beside the fall.
 */
#include "game/park/creatures/CreatureBase.h"

#include "engine/ui/sound/SoundFacade.h"
#include "engine/ui/tweens/TweenHelper.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/CameraController.h"
#include "game/park/pools/ObjectPool.h"

namespace Velmor {
namespace {

constexpr float DROP_HEIGHT = 30;
/// The drop's first bounce comes about now.
constexpr double SPLASH_DELAY = 1;

} // namespace

void CreatureBase::Describe(Type<CreatureBase>& type)
{
    type.Field("_splashPfxOnSpawn", &CreatureBase::_splashPfxOnSpawn);
    type.Field("_splashPosY", &CreatureBase::_splashPosY);
    type.Field("_spawnOffsetY", &CreatureBase::_spawnOffsetY);
    type.Field("_speedMin", &CreatureBase::_speedMin);
    type.Field("_speedMax", &CreatureBase::_speedMax);
    type.Field("_turnVelocity", &CreatureBase::_turnVelocity);
}

void CreatureBase::Created()
{
    _area = GetComponentInParents<Area>();
    if (_area)
        SwitchState(EState::INIT);
}

// Going from WAIT to FEED and to FEED again leaves `_previousState` at WAIT.
void CreatureBase::SwitchState(EState state, std::optional<FeedSpot>)
{
    // One feeding on top of another must still end in what the creature did before.
    if (state != EState::FEED || _state != EState::FEED)
        _previousState = _state;
    _state = state;
}

void CreatureBase::DropInTank(float duration)
{
    Vec3 landing = Owner().Position();
    // Lifted from its own height. With the area at 2 and `_spawnOffsetY` at -1.5, it then falls to
    // 0.5.
    Owner().SetPosition(landing + Math::Up * DROP_HEIGHT);
    if (_spawnOffsetY != 0 && _area)
        landing.y = _area->Owner().Position().y + _spawnOffsetY;

    TweenHelper::MoveTo(&Owner(), landing, duration, 0, Easing::EaseType::EaseOutBounce);
    if (_splashPfxOnSpawn)
        StartRoutine(SplashRoutine({landing.x, _splashPosY, landing.z}));
}

Routine CreatureBase::SplashRoutine(Vec3 position)
{
    co_await Seconds(SPLASH_DELAY);
    // The pool may have none to give; sound and shake still follow.
    if (const Handle<SceneObject> splash = ObjectPool::GetFishSplash())
        splash->SetPosition(position);
    if (SoundFacade::_pExists())
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::AUDIO_GROUP_SPLASH);
    CameraController::ShakeCamera(2, 0.25f, 5);
}

} // namespace Velmor
