/*
 * Runs a dolphin's show as one coroutine: wait out the delay, speed up to the start of the path,
 * swim laps, then go back to the resting place. BeginMove starts it, and StopPerforming merely
 * clears the flag that the lap loop reads. The parent object carries position and heading while
 * the dolphin's own object carries the spin, so the two motions do not overwrite each other. Path
 * marks and trigger colliders both act through ModifySpeed, Spin and PlaySplashPfx.
 */
#include "game/park/creatures/Dolphin.h"

#include "engine/core/scene/ExtensionMethods.h"
#include "game/GlobalDefines.h"
#include "game/park/creatures/Steering.h"
#include "game/park/pools/ObjectPool.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Path.h"
#include "platform/animation/Tween.h"

namespace Velmor {
namespace {

constexpr float APPROACH_ACCELERATION = 15;
constexpr float RETURN_SPEED = 15;
constexpr float TURN_RATE = 5;
// Squared, so arrival means within about 0.32 units.
constexpr float ARRIVAL_DIST_SQRD = 0.1f;
constexpr float SETTLE_SECONDS = 1;
constexpr float SPEED_CHANGE_SECONDS = 0.25f;
constexpr float MARK_SPIN_SPEED = 500;
constexpr double SPLASH_INTERVAL = 0.2;

} // namespace

void Dolphin::Describe(Type<Dolphin>& type)
{
    type.Base<CreatureBase>();
    type.Field("_baseMoveSpeed", &Dolphin::_baseMoveSpeed);
}

// The parent's starting pose becomes the resting pose. Without a parent BeginMove does nothing, so
// the routines can use _parent unchecked.
void Dolphin::Created()
{
    CreatureBase::Created();
    _animator = GetComponentInChildren<Animator>();
    _allDolphinTransforms.push_back(&Owner());
    _parent = Owner().Parent();
    if (_parent) {
        _restPosition = _parent->Position();
        _restRotation = _parent->Rotation();
    }
}

void Dolphin::Destroyed()
{
    std::erase(_allDolphinTransforms, Handle(&Owner()));
}

void Dolphin::Spawn(Handle<Area>, bool, Callback<>)
{
    DropInTank(DROP_DURATION);
}

void Dolphin::BeginMove(Handle<DolphinPath> dolphinPath, float startDelay)
{
    if (!_parent || !dolphinPath || !dolphinPath->_pPath())
        return;
    _currentSpeed = _baseMoveSpeed;
    _dolphinPath = dolphinPath;
    _performance.Stop();
    _performance = StartRoutine(Perform(startDelay));
}

Routine Dolphin::Perform(float startDelay)
{
    // Set before the wait, so that a StopPerforming during the delay or the approach still counts
    // when SwimLaps reads the flag.
    _isPerforming = true;
    co_await Seconds(startDelay);
    ExtensionMethods::SetParameter(_animator, GlobalDefines::ANIM_IS_PERFORMING, true);
    co_await SwimTo(_dolphinPath->_pPath()->PositionAt(0), 0, APPROACH_ACCELERATION);
    co_await SwimLaps();

    // A spin still running would write the local rotation each frame and fight the tween back to
    // upright.
    _spinCorountine.Stop();
    Tween::KillAll(&Owner());
    Tween::RotateLocal(&Owner(), Math::Identity, SETTLE_SECONDS);
    co_await SwimTo(_restPosition, RETURN_SPEED, 0);

    Tween::KillAll(_parent);
    Tween::Rotate(_parent, _restRotation, SETTLE_SECONDS);
    ExtensionMethods::SetParameter(_animator, GlobalDefines::ANIM_IS_PERFORMING, false);
}

Routine Dolphin::SwimTo(Vec3 point, float speed, float acceleration)
{
    while (Math::SqrLength(point - _parent->Position()) > ARRIVAL_DIST_SQRD) {
        speed += acceleration * Clock::DeltaTime();
        Steering::TurnTowards(*_parent, point, TURN_RATE);
        _parent->SetPosition(Math::MoveTowards(_parent->Position(), point, speed * Clock::DeltaTime()));
        co_await NextFrame();
    }
}

Routine Dolphin::SwimLaps()
{
    const Handle<Path> path = _dolphinPath->_pPath();
    float lapSpeed = 0;
    float distance = 0;
    // A path that never dips to the resting height is left after one more lap.
    float extraDistance = 0;
    do {
        const float deltaTime = Clock::DeltaTime();
        lapSpeed = Math::Clamp(lapSpeed + _currentSpeed * deltaTime, 0, _currentSpeed);
        distance = Math::Repeat(distance + lapSpeed * deltaTime, path->Length());
        extraDistance += _isPerforming ? 0 : lapSpeed * deltaTime;

        // The body closes a share of the gap to the path point instead of sitting on it: at speed
        // 12 and 60 frames a second, 12/60 = 0.2 of the gap each frame.
        _parent->SetPositionAndRotation(
            Math::Lerp(_parent->Position(), path->PositionAt(distance), deltaTime * _currentSpeed),
            Math::Slerp(_parent->Rotation(), path->RotationAt(distance), deltaTime * TURN_RATE));
        CheckMarks(distance);
        co_await NextFrame();
    } while (_isPerforming || (_parent->Position().y > _restPosition.y && extraDistance < path->Length()));
}

// A mark covers one unit, which at speed 12 lasts about 0.083 seconds, or five frames at 60 a
// second. The same mark therefore fires on several frames, and Spin and PlaySplashPfx have to turn
// down the repeats themselves.
void Dolphin::CheckMarks(float distance)
{
    const auto isHere = [distance](const DolphinPath::PathMod& mark) { return mark.Covers(distance); };
    for (const DolphinPath::PathModSpeed& mark : _dolphinPath->_pSpeedMods()) {
        if (isHere(mark))
            ModifySpeed(mark._speed);
    }
    if (std::ranges::any_of(_dolphinPath->_pSpinnerMods(), isHere))
        Spin(1, MARK_SPIN_SPEED);
    if (std::ranges::any_of(_dolphinPath->_pSplashMods(), isHere))
        PlaySplashPfx();
}

void Dolphin::ModifySpeed(float speed)
{
    if (_isPerforming)
        Tween::Value(this, _currentSpeed, speed, SPEED_CHANGE_SECONDS);
}

void Dolphin::Spin(int numSpins, float speed)
{
    // With a speed of zero or less the angle would never reach the target, and the routine would
    // not end.
    if (!_spinCorountine.IsRunning() && speed > 0)
        _spinCorountine = StartRoutine(SpinRoutine(numSpins, speed));
}

Routine Dolphin::SpinRoutine(int numSpins, float speed)
{
    Vec3 angles = Math::ToEuler(Owner().LocalRotation());
    // One spin at 500 degrees a second takes 360/500 = 0.72 seconds. The min below lands it
    // exactly on the target, a whole number of turns from the start.
    const float target = angles.z + static_cast<float>(numSpins) * 360;
    while (angles.z < target) {
        angles.z = std::min(angles.z + speed * Clock::DeltaTime(), target);
        Owner().SetLocalRotation(Math::Euler(angles));
        co_await NextFrame();
    }
}

void Dolphin::PlaySplashPfx()
{
    if (Clock::Time() < _nextSplashTime)
        return;
    if (const Handle<SceneObject> splash = ObjectPool::GetFishSplash())
        splash->SetPosition(Owner().Position());
    _nextSplashTime = Clock::Time() + SPLASH_INTERVAL;
}

} // namespace Velmor
