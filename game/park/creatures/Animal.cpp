/*
 * Runs a walking creature as a loop of states: INIT leads to MOVE_TO_RANDOM_POSITION, which
 * alternates with WAIT as `Tick` sees the creature arrive or its waiting time run out. `Tick` does
 * not end FEED, which lasts until another call switches the state. Movement goes through `GoTo`,
 * and tricks run on a timer of their own whatever the state.
 */
#include "game/park/creatures/Animal.h"

#include "game/GlobalDefines.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"

namespace Velmor {
namespace {

constexpr int MAX_PERFORM_INDEX = 4;
constexpr float MIN_PERFORM_TIME = 5;
constexpr float MAX_PERFORM_TIME = 20;
constexpr float MIN_PERFORM_TIME_FEEDING = 0.5f;
constexpr float MAX_PERFORM_TIME_FEEDING = 2;
constexpr float MIN_WAIT_TIME = 1;
constexpr float MAX_WAIT_TIME = 2;
constexpr float ARRIVAL_DIST = 1;
constexpr float FEEDING_PACE = 2;

} // namespace

void Animal::Describe(Type<Animal>& type)
{
    type.Base<CreatureBase>();
    type.Field("_roamRadius", &Animal::_roamRadius);
    type.Field("_agent", &Animal::_agent);
    type.Field("_animator", &Animal::_animator);
}

void Animal::Spawn(Handle<Area>, bool, Callback<>)
{
    DropInTank(DROP_DURATION);
}

void Animal::SwitchState(EState state, std::optional<FeedSpot> feedSpot)
{
    // Comes first, since the steps below rely on `_state` and `_previousState` being up to date.
    CreatureBase::SwitchState(state);
    if (!_agent)
        return;

    _agent->SetSpeed(Random::Range(_speedMin, _speedMax));
    switch (state) {
    case EState::INIT:
        _agent->SetAngularSpeed(_turnVelocity);
        SetNextPerformTime();
        return SwitchState(EState::MOVE_TO_RANDOM_POSITION);
    case EState::MOVE_TO_RANDOM_POSITION: return GoTo(Owner().Position(), _roamRadius);
    case EState::WAIT:
        _agent->SetStopped(true);
        _waitTime = Random::Range(MIN_WAIT_TIME, MAX_WAIT_TIME);
        return;
    case EState::FEED:
        if (!feedSpot)
            return ReturnToPreviousState();
        // Replaces the random speed set above: with a `_speedMax` of 3 the creature hurries at 6.
        _agent->SetSpeed(_speedMax * FEEDING_PACE);
        return GoTo(feedSpot->position, feedSpot->range);
    default: return;
    }
}

void Animal::GoTo(Vec3 centre, float spread)
{
    // An older routine may still be waiting for the mesh and would later overwrite the new
    // destination.
    _goTo.Stop();
    _goTo = StartRoutine(GoToWhenOnMesh(centre + Random::InsideUnitSphere() * spread));
}

Routine Animal::GoToWhenOnMesh(Vec3 position)
{
    while (!_agent->IsOnMesh())
        co_await NextFrame();
    _agent->SetStopped(false);
    // The random point may lie above or beside the mesh. If no mesh is found within `_roamRadius`,
    // no new destination is set.
    if (const std::optional<Vec3> ground = NavMesh::Nearest(position, _roamRadius, _agent->AreaMask()))
        _agent->SetDestination(*ground);
}

void Animal::Tick()
{
    if (!_agent)
        return;
    UpdateAnimator();

    if (_state == EState::MOVE_TO_RANDOM_POSITION) {
        if (_agent->RemainingDistance() <= ARRIVAL_DIST && _agent->IsOnMesh())
            SwitchState(EState::WAIT);
    } else if (_state == EState::WAIT) {
        _waitTime -= Clock::DeltaTime();
        if (_waitTime <= 0)
            SwitchState(EState::MOVE_TO_RANDOM_POSITION);
    }
}

void Animal::UpdateAnimator()
{
    if (!_animator)
        return;
    _performAnimationTimer -= Clock::DeltaTime();
    if (_performAnimationTimer <= 0) {
        // The upper bound is exclusive, so the + 1 makes 4 possible. The index is set before the
        // trigger, ready for when it fires.
        _animator->SetInt(GlobalDefines::ANIM_PERFORM_INDEX, Random::Range(0, MAX_PERFORM_INDEX + 1));
        _animator->SetTrigger(GlobalDefines::ANIM_PERFORM);
        SetNextPerformTime();
    }
    _animator->SetFloat(GlobalDefines::ANIM_SPEED, Math::Length(_agent->DesiredVelocity()));
}

void Animal::SetNextPerformTime()
{
    // The state counts only when the time is drawn, so a countdown begun before FEED runs on
    // unshortened.
    _performAnimationTimer = _state == EState::FEED ? Random::Range(MIN_PERFORM_TIME_FEEDING, MAX_PERFORM_TIME_FEEDING)
                                                    : Random::Range(MIN_PERFORM_TIME, MAX_PERFORM_TIME);
}

} // namespace Velmor
