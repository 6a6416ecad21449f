/*
 * Drives a fish as a state machine, in which SwitchState sets up a state and Tick runs one frame
 * of it. INIT places the fish and goes straight on to roaming, roaming times out into a
 * connection, and the end of a connection leads back to roaming in the area reached. The fish
 * moves along its own heading and is turned by degrees towards a target or node, so its course is
 * a curve.
 */
#include "game/park/creatures/Fish.h"

#include "game/park/areas/Area.h"
#include "game/park/creatures/RoamManager.h"
#include "game/park/creatures/Steering.h"
#include "game/park/pools/ObjectPool.h"
#include "platform/base/Random.h"

namespace Velmor {
namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[Fish] ";
constexpr float MIN_MOVE_SPEED = 0.5f;
constexpr float CHANGE_TARGET_POSITION_MIN = 2;
constexpr float CHANGE_TARGET_POSITION_MAX = 4;
constexpr float CHANGE_AREA_MIN = 10;
constexpr float CHANGE_AREA_MAX = 30;
constexpr float ARRIVAL_DIST_SQRD = 1;

} // namespace

void Fish::Describe(Type<Fish>& type)
{
    type.Base<CreatureBase>();
    type.Field("_inertia", &Fish::_inertia);
}

void Fish::Spawn(Handle<Area>, bool, Callback<>)
{
    DropInTank(DROP_DURATION);
}

void Fish::SwitchState(EState state, std::optional<FeedSpot> feedSpot)
{
    CreatureBase::SwitchState(state);
    switch (state) {
    case EState::INIT:
        Initialise();
        SwitchState(EState::ROAM_AREA);
        break;
    case EState::ROAM_AREA:
        _changeAreaTimer = Random::Range(CHANGE_AREA_MIN, CHANGE_AREA_MAX);
        PickNewTarget();
        break;
    case EState::FOLLOW_CONNECTION: BeginConnection(); break;
    case EState::FEED: feedSpot ? BeginFeeding(*feedSpot) : ReturnToPreviousState(); break;
    default: break;
    }
    // Reads _state, not the parameter, because a nested switch in the cases above may already have
    // moved the fish on. Emptying the handle keeps the same bubbles from being returned twice.
    if (_bubbles && _state != EState::FEED)
        ObjectPool::ReturnToPool(std::exchange(_bubbles, {}));
}

void Fish::Initialise()
{
    _roamManager = _area ? _area->GetComponentInChildren<RoamManager>() : nullptr;
    if (!_roamManager)
        return;
    if (!_roamManager->TryGetRandomRoamArea(_roamArea)) {
        return Log::Error("{0} - SwitchState ({1}) - Roam area is null. We need at least one roam area!",
                          DEBUG_LOG_PREFIX, EnumName(_state));
    }

    _maxSpeed = _currentSpeed = Random::Range(_speedMin, _speedMax);
    // The first target serves as the starting position. The switch to ROAM_AREA that follows in
    // SwitchState then picks another.
    PickNewTarget();
    Owner().SetPosition(_targetPosition);
}

void Fish::PickNewTarget()
{
    if (_roamArea)
        _targetPosition = _roamArea->GetRandomTargetPosition();
    _roamTimer = Random::Range(CHANGE_TARGET_POSITION_MIN, CHANGE_TARGET_POSITION_MAX);
}

void Fish::BeginConnection()
{
    if (!_roamArea || !_roamManager)
        return;
    // A reverse trip along a single node would step the index from 0 to -1, which neither end test
    // in FollowConnection catches.
    if (!_roamManager->TryGetConnection(_roamArea, _roamConnection, _isReverseDirection) ||
        _roamConnection->_pPathNodes().size() < 2)
        return SwitchState(EState::ROAM_AREA);
    _currentConnectionNodeIndex = _isReverseDirection ? static_cast<int>(_roamConnection->_pPathNodes().size()) - 1 : 0;
}

void Fish::BeginFeeding(FeedSpot spot)
{
    // The zero in the middle keeps the target level with the spot, so the range spreads the fish
    // out sideways only.
    _targetPosition = spot.position + Random::InsideUnitSphere() * Vec3(spot.range, 0, spot.range);
    if (_bubbles)
        return;
    _bubbles = ObjectPool::GetBubblesPfx(Owner().Position() + Math::Up);
    if (_bubbles)
        _bubbles->SetLocalScale(Math::One);
}

void Fish::Tick()
{
    // Each burst starts at full speed and glides down: from 2, losing 0.5 a second, it reaches
    // MIN_MOVE_SPEED after 3 seconds and jumps back to 2.
    _currentSpeed = _currentSpeed > MIN_MOVE_SPEED ? _currentSpeed - Clock::DeltaTime() * _inertia : _maxSpeed;
    if (_state == EState::ROAM_AREA && _roamArea)
        Roam();
    else if (_state == EState::FOLLOW_CONNECTION && _roamConnection)
        FollowConnection();
    else if (_state == EState::FEED)
        Feed();
}

void Fish::Roam()
{
    Steering::MoveForward(Owner(), _currentSpeed);
    // Inside the box the fish holds its heading. The target matters once it is outside, and as it
    // was picked within the box, turning towards it brings the fish back.
    if (!_roamArea->IsWithinLimits(Owner().Position()))
        Steering::TurnTowards(Owner(), _targetPosition, _turnVelocity);

    _roamTimer -= Clock::DeltaTime();
    if (_roamTimer <= 0)
        PickNewTarget();
    _changeAreaTimer -= Clock::DeltaTime();
    if (_changeAreaTimer <= 0)
        SwitchState(EState::FOLLOW_CONNECTION);
}

void Fish::FollowConnection()
{
    const std::vector<Handle<SceneObject>>& nodes = _roamConnection->_pPathNodes();
    const Vec3 node = nodes[_currentConnectionNodeIndex]->Position();
    Steering::MoveForward(Owner(), _currentSpeed);
    Steering::TurnTowards(Owner(), node, _turnVelocity);
    if (Math::SqrLength(node - Owner().Position()) > ARRIVAL_DIST_SQRD)
        return;

    _currentConnectionNodeIndex += _isReverseDirection ? -1 : 1;
    if (_currentConnectionNodeIndex == 0 || _currentConnectionNodeIndex == std::ssize(nodes)) {
        _roamArea = _isReverseDirection ? _roamConnection->_pFromRoamArea() : _roamConnection->_pToRoamArea();
        SwitchState(EState::ROAM_AREA);
    }
}

void Fish::Feed()
{
    // On arrival the fish stops and turns its nose up. The new target lies 0.99 above it, about
    // 0.98 when squared, so later frames take the second branch again.
    if (Math::SqrLength(_targetPosition - Owner().Position()) > ARRIVAL_DIST_SQRD) {
        Steering::MoveForward(Owner(), _currentSpeed);
    } else {
        // A hair short of the arrival distance, or rounding would send it climbing after its own target.
        _targetPosition = Owner().Position() + Math::Up * 0.99f;
    }
    Steering::TurnTowards(Owner(), _targetPosition, _turnVelocity);
    if (_bubbles)
        _bubbles->SetPositionAndRotation(Owner().Position() + Math::Up, Math::Identity);
}

} // namespace Velmor
