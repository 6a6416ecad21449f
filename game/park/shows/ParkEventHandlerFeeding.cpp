/*
 * Stages feedings: the creatures of the area are switched to their feeding state while a keeper
 * walks in, feeds and vanishes. BeginSequence sets _isFeedingTime and starts the KeeperRoutine of
 * the subclass, whose steps await one another. EndSequence clears the flag, which lets the waiting
 * routine finish by itself, and starts HideKeeper beside it. Since the keeper object is reused for
 * each show, BeginSequence first undoes what the last one left running.
 */
#include "game/park/shows/ParkEventHandlerFeeding.h"

#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/creatures/CreatureBase.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Path.h"
#include "platform/animation/Tween.h"
#include "platform/render/ParticleSystem.h"

namespace Velmor {
namespace {

// Used for two steps in a row, so the keeper is gone 0.5 + 0.5 = 1 second after the show ends.
constexpr float VANISH_STEP_SECONDS = 0.5f;
constexpr float LADDER_JUMP_HEIGHT = 2;
constexpr float LADDER_JUMP_SECONDS = 0.5f;
constexpr float PLATFORM_PAUSE_SECONDS = 1.5f;
constexpr float PLATFORM_LEAD_IN_SECONDS = 0.15f;
constexpr float PLATFORM_WALK_SECONDS = 1;

} // namespace

void ParkEventHandlerFeeding::Describe(Type<ParkEventHandlerFeeding>& type)
{
    type.Base<ParkEventHandlerBase>();
    type.Field("_characterPath", &ParkEventHandlerFeeding::_characterPath);
    type.Field("_characterMoveSpeed", &ParkEventHandlerFeeding::_characterMoveSpeed);
    type.Field("_characterAcceleration", &ParkEventHandlerFeeding::_characterAcceleration);
    type.Field("_character", &ParkEventHandlerFeeding::_character);
    type.Field("_characterAnimator", &ParkEventHandlerFeeding::_characterAnimator);
    type.Field("_dustPfx", &ParkEventHandlerFeeding::_dustPfx);
    type.Field("_feedingPfx", &ParkEventHandlerFeeding::_feedingPfx);
    type.Field("_creaturefeedPoint", &ParkEventHandlerFeeding::_creaturefeedPoint);
    type.Field("_creaturefeedPointRange", &ParkEventHandlerFeeding::_creaturefeedPointRange);
    type.Method("PlayFeedingPfx", &ParkEventHandlerFeeding::PlayFeedingPfx);
}

void ParkEventHandlerFeeding::Created()
{
    ParkEventHandlerBase::Created();
    if (!_character)
        return;
    // Taken before anything can tween the keeper: HideKeeper leaves the scale at zero, and
    // BeginSequence needs this value to bring it back.
    _originalCharacterScale = _character->LocalScale();
    _character->SetActive(false);
}

void ParkEventHandlerFeeding::BeginSequence()
{
    // The keeper of the last feeding may still be swimming, or shrinking away.
    StopAllRoutines();
    if (_character) {
        // Tweens are ended apart from the routines; a shrink left running would work against the
        // scale restored below.
        Tween::KillAll(_character);
        _character->SetActive(true);
        _character->SetLocalScale(_originalCharacterScale);
    }
    if (_creaturefeedPoint) {
        const CreatureBase::FeedSpot spot{_creaturefeedPoint->Position(), _creaturefeedPointRange};
        for (const Handle<CreatureBase>& creature : _area->GetComponentsInChildren<CreatureBase>())
            creature->SwitchState(CreatureBase::EState::FEED, spot);
    }

    // Without a keeper, path or animator the creatures still feed, but no routine runs. This check
    // is what lets the routines use the three handles without testing them.
    const Routine keeperRoutine = _character && _characterPath && _characterAnimator ? KeeperRoutine() : nullptr;
    if (!keeperRoutine)
        return;
    PlayDustPfx();
    // Must be true before the routine starts, as the feeding steps wait while it holds and would
    // otherwise end at once.
    _isFeedingTime = true;
    StartRoutine(keeperRoutine);
}

void ParkEventHandlerFeeding::EndSequence()
{
    // A creature that was bought during the show never came to it.
    for (const Handle<CreatureBase>& creature : _area->GetComponentsInChildren<CreatureBase>()) {
        if (creature->_pState() == CreatureBase::EState::FEED)
            creature->ReturnToPreviousState();
    }
    _isFeedingTime = false;
    if (_character)
        StartRoutine(HideKeeper());
}

Routine ParkEventHandlerFeeding::HideKeeper()
{
    Tween::PunchScale(_character, Math::One, VANISH_STEP_SECONDS);
    PlayDustPfx();
    co_await Seconds(VANISH_STEP_SECONDS);
    Tween::Scale(_character, Math::Zero, VANISH_STEP_SECONDS);
    co_await Seconds(VANISH_STEP_SECONDS);
    // Also ends a MoveCharacter loop still under way, since that checks whether the keeper is
    // active.
    _character->SetActive(false);
}

Routine ParkEventHandlerFeeding::WalkToTank()
{
    return MoveCharacter(_characterPath, _characterMoveSpeed, 0, _characterPath->Length());
}

// Speed builds up from zero to a cap, and position is a distance along the path. With an
// acceleration of 2, a maximum of 3 and frames of 0.5 s, the speeds are 1, 2, 3, 3 and the
// positions 0.5, 1.5, 3, 4.5. An acceleration of zero would hold the keeper at the start until
// hidden.
Routine ParkEventHandlerFeeding::MoveCharacter(Handle<Path> path, float maxSpeed, float startPathPos, float endPathPos)
{
    _characterAnimator->SetBool(GlobalDefines::ANIM_IS_RUNNING, true);
    float speed = 0;
    // On a looped path the position wraps, and the keeper goes round until hidden.
    for (float position = startPathPos; position < endPathPos && _character->IsActive();) {
        speed = Math::Clamp(speed + _characterAcceleration * Clock::DeltaTime(), 0, maxSpeed);
        position = path->Normalise(position + speed * Clock::DeltaTime());
        SetCharacterPosition(*path, position);
        co_await NextFrame();
    }
    _characterAnimator->SetBool(GlobalDefines::ANIM_IS_RUNNING, false);
}

void ParkEventHandlerFeeding::SetCharacterPosition(const Path& path, float distanceAlongPath, bool isFlippedRotation)
{
    const Quat turn = Math::AngleAxis(isFlippedRotation ? 180 : 0, Math::Up);
    _character->SetPositionAndRotation(path.PositionAt(distanceAlongPath), path.RotationAt(distanceAlongPath) * turn);
}

Routine ParkEventHandlerFeeding::BeginFeeding()
{
    _characterAnimator->SetBool(GlobalDefines::ANIM_IS_THROWING, true);
    // If the show ended while the keeper was still on the way, the flag is already false and the
    // throw is over as soon as it began.
    co_await While([this] { return _isFeedingTime; });
    _characterAnimator->SetBool(GlobalDefines::ANIM_IS_THROWING, false);
}

void ParkEventHandlerFeeding::PlayFeedingPfx()
{
    if (_feedingPfx)
        _feedingPfx->Play();
}

void ParkEventHandlerFeeding::PlayDustPfx()
{
    if (_dustPfx)
        _dustPfx->Play();
}

Routine ParkEventHandlerFeedingGround::KeeperRoutine()
{
    co_await WalkToTank();
    co_await BeginFeeding();
}

void ParkEventHandlerFeedingPlatform::Describe(Type<ParkEventHandlerFeedingPlatform>& type)
{
    type.Base<ParkEventHandlerFeeding>();
    type.Field("_ladderTopPoint", &ParkEventHandlerFeedingPlatform::_ladderTopPoint);
    type.Field("_feedingPoint", &ParkEventHandlerFeedingPlatform::_feedingPoint);
}

Routine ParkEventHandlerFeedingPlatform::KeeperRoutine()
{
    co_await WalkToTank();
    // Each point is optional: without a ladder top the keeper stays on the ground, and without a
    // feeding point it throws from where the last step ended.
    if (_ladderTopPoint)
        co_await ClimbLadder();
    if (_feedingPoint)
        co_await WalkToFeedingPoint();
    co_await BeginFeeding();
}

Routine ParkEventHandlerFeedingPlatform::ClimbLadder()
{
    PlayDustPfx();
    _characterAnimator->SetTrigger(GlobalDefines::ANIM_JUMP);
    _characterAnimator->SetBool(GlobalDefines::ANIM_IS_JUMPING, true);
    co_await Tween::Jump(_character, _ladderTopPoint->Position(), LADDER_JUMP_HEIGHT, 1, LADDER_JUMP_SECONDS)
        .Ease(EEase::LINEAR);
    PlayDustPfx();
    _characterAnimator->SetBool(GlobalDefines::ANIM_IS_JUMPING, false);
}

Routine ParkEventHandlerFeedingPlatform::WalkToFeedingPoint()
{
    // From landing to feeding takes 1.5 + 0.15 + 1 = 2.65 seconds. The walk animation starts 0.15
    // seconds ahead of the movement, and the move has a fixed duration, so a farther feeding point
    // makes a faster walk.
    co_await Seconds(PLATFORM_PAUSE_SECONDS);
    _characterAnimator->SetBool(GlobalDefines::ANIM_IS_WALKING, true);
    co_await Seconds(PLATFORM_LEAD_IN_SECONDS);
    co_await Tween::Move(_character, _feedingPoint->Position(), PLATFORM_WALK_SECONDS).Ease(EEase::LINEAR);
    _characterAnimator->SetBool(GlobalDefines::ANIM_IS_WALKING, false);
}

void ParkEventHandlerFeedingWalkThrough::Describe(Type<ParkEventHandlerFeedingWalkThrough>& type)
{
    type.Base<ParkEventHandlerFeeding>();
    type.Field("_swimmingPath", &ParkEventHandlerFeedingWalkThrough::_swimmingPath);
    type.Field("_blobShadow", &ParkEventHandlerFeedingWalkThrough::_blobShadow);
    type.Field("_swimSpeed", &ParkEventHandlerFeedingWalkThrough::_swimSpeed);
    type.Field("_bubblePfx", &ParkEventHandlerFeedingWalkThrough::_bubblePfx);
}

Routine ParkEventHandlerFeedingWalkThrough::KeeperRoutine()
{
    if (_blobShadow)
        _blobShadow->SetActive(true);
    co_await WalkToTank();

    if (_blobShadow)
        _blobShadow->SetActive(false);
    // Started without co_await so that the swim runs beside the wait below. Awaiting a looped path
    // would keep SetSwimming from being reached until the keeper is hidden.
    if (_swimmingPath)
        StartRoutine(MoveCharacter(_swimmingPath, _swimSpeed, 0, _swimmingPath->Length()));
    SetSwimming(true);
    co_await While([this] { return _isFeedingTime; });
    SetSwimming(false);
}

void ParkEventHandlerFeedingWalkThrough::SetSwimming(bool isSwimming)
{
    for (const Handle<ParticleSystem>& effect : {_feedingPfx, _bubblePfx}) {
        if (effect)
            isSwimming ? effect->Play() : effect->Stop();
    }
    _characterAnimator->SetBool(GlobalDefines::ANIM_IS_SWIMMING, isSwimming);
}

} // namespace Velmor
