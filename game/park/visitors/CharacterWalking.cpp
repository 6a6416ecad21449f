/*
 * Walks a character to a point in up to three stages: a straight line onto the navigation mesh if
 * it starts off it, the agent's path, and a straight line to the exact spot if that was asked for.
 * SetDestination picks the first stage, and UpdateMovement carries _moveState on from there.
 * Arrival clears the state and fires the stored callback, through which WalkInto and WalkOutOf
 * report to an area. The agent is switched off for the straight stages, which set the position
 * themselves.
 */
#include "game/park/visitors/Character.h"

#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"

namespace Velmor {
namespace {

constexpr float ON_MESH_DISTANCE = 1;
constexpr float NAV_MESH_SEARCH_RADIUS = 10;
/// A distance along a path, and a squared one for the straight stretches.
constexpr float STOPPING_DIST = 0.1f;
constexpr float ROTATE_SPEED = 3;

} // namespace

void Character::SetDestination(Vec3 destination, Callback<> onReachedDestination, bool moveToExactDestinationPosition,
                               bool isRunning)
{
    // Without an agent the request is dropped, callback included. The straight steps depend on
    // this, as they read the agent's speed.
    if (!_agent)
        return;

    _onReachedDestination = std::move(onReachedDestination);
    _destination = destination;
    _moveToExactDestinationPosition = moveToExactDestinationPosition;
    _isRunning = isRunning;
    // The opposite of the new value, so that the first FollowPath sees a change and sets the gait.
    _previouseRunningState = !isRunning;
    SetAnimatorParam(GlobalDefines::ANIM_IS_WALKING_SLOW, false);
    SetGait(false, false);

    Vec3 position = _pPosition();
    if (NavMesh::Nearest(position, ON_MESH_DISTANCE, _agent->AreaMask()))
        return BeginPathfinding();

    // Off a ride or out of a tank, the way back to the paths is a straight line.
    _agent->SetEnabled(false);
    // The search starts at the area's height instead of the visitor's own, so height gained on a
    // ride does not use up the radius.
    if (_area)
        position.y = _area->Owner().Position().y;
    if (const std::optional<Vec3> start = NavMesh::Nearest(position, NAV_MESH_SEARCH_RADIUS, _agent->AreaMask())) {
        _validStartPositionOnNavMesh = *start;
        _moveState = EMoveState::MOVE_TO_VALID_START_POSITION;
    }
}

// These callbacks capture no more than a pointer, so that a walk allocates nothing.

void Character::WalkInto(Handle<Area> area, Vec3 destination, bool isRunning)
{
    // Set before the walk starts, since the callback holds only this and reads the area on
    // arrival.
    _walkArea = area;
    SetDestination(destination, [this] { _walkArea->OnCharacterEnter(this); }, false, isRunning);
}

void Character::WalkOutOf(Handle<Area> area, Vec3 destination)
{
    _walkArea = area;
    SetDestination(destination, [this] { _walkArea->FinishCharacterExit(this); });
}

void Character::StopWalking()
{
    _moveState = EMoveState::NULL_;
    // Dropped without a call, so a walk that is stopped reports no arrival.
    _onReachedDestination = {};
    if (_agent)
        _agent->ClearPath();
    SetAnimatorParam(GlobalDefines::ANIM_IS_WALKING_SLOW, false);
    SetGait(false, false);
}

void Character::UpdateMovement()
{
    // Separate tests instead of a switch: a stage that ends lets the next one start in the same
    // frame.
    if (_moveState == EMoveState::MOVE_TO_VALID_START_POSITION && StepStraightTowards(_validStartPositionOnNavMesh))
        BeginPathfinding();
    if (_moveState == EMoveState::PATHFINDING)
        FollowPath();
    if (_moveState == EMoveState::MOVE_TO_EXACT_END_POSITION && StepStraightTowards(_destination))
        OnDestinationReached();
}

void Character::BeginPathfinding()
{
    _agent->SetEnabled(true);
    _agent->SetDestination(_destination);
    _moveState = EMoveState::PATHFINDING;
}

void Character::FollowPath()
{
    if (_isRunning != _previouseRunningState) {
        SetGait(!_isRunning, _isRunning);
        _previouseRunningState = _isRunning;
    }
    if (_agent->RemainingDistance() > STOPPING_DIST)
        return;
    if (!_moveToExactDestinationPosition)
        return OnDestinationReached();

    _agent->SetEnabled(false);
    _moveState = EMoveState::MOVE_TO_EXACT_END_POSITION;
}

bool Character::StepStraightTowards(Vec3 point)
{
    SetGait(true, false);
    const float deltaTime = Clock::DeltaTime();
    const Vec3 offset = point - _pPosition();
    // Height is left out, so the body stays upright. Straight above or below the point there is no
    // direction to face.
    if (offset.x != 0 || offset.z != 0)
        Owner().SetRotation(
            Math::Slerp(Owner().Rotation(), Math::LookRotation({offset.x, 0, offset.z}), deltaTime * ROTATE_SPEED));
    Owner().SetPosition(Math::MoveTowards(_pPosition(), point, deltaTime * _agent->Speed()));
    // A squared length against 0.1, so arrival counts from about 0.32 units away, measured after
    // the step.
    return Math::SqrLength(point - _pPosition()) <= STOPPING_DIST;
}

void Character::OnDestinationReached()
{
    SetGait(false, false);
    // Cleared before the call, because the callback may start a new walk, whose state must
    // survive.
    _moveState = EMoveState::NULL_;
    _onReachedDestination.Take()();
}

void Character::OnAgentReachedDestination()
{
    SetAnimatorParam(GlobalDefines::ANIM_IS_WALKING, false);
}

void Character::SetGait(bool isWalking, bool isRunning)
{
    SetAnimatorParam(GlobalDefines::ANIM_IS_WALKING, isWalking);
    SetAnimatorParam(GlobalDefines::ANIM_IS_RUNNING, isRunning);
}

void Character::SetAnimatorParam(int paramHashId, bool value)
{
    if (_animator)
        _animator->SetBool(paramHashId, value);
}

void Character::ToggleNavAgentActive(bool isActive)
{
    if (_agent)
        _agent->SetEnabled(isActive);
}

void Character::SetNavAgentAreaMask(int layerMask)
{
    if (_agent)
        _agent->SetAreaMask(layerMask);
}

} // namespace Velmor
