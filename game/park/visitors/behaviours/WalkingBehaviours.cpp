/*
 * Starts the walks that take visitors to an area, to an event, out of the park, around it, or
 * along a path inside a walk-through. The first three use Character::WalkInto, so the area is told
 * of the arrival and not the behaviour. Roaming is an endless routine on the visitor. The
 * walk-through goes to its first node by agent, then switches the agent off and moves the body
 * itself, node by node, with a pause to look around at each.
 */
#include "game/park/visitors/behaviours/WalkingBehaviours.h"

#include "game/GlobalDefines.h"
#include "game/park/areas/AreaWalkThrough.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/shows/ParkEventHandlerBase.h"
#include "game/park/visitors/Character.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"

namespace Velmor {
namespace {

constexpr float ARRIVAL_SPREAD = 4;
constexpr float RUNNING_PACE = 2;

constexpr float ROAM_RADIUS = 100;
constexpr float ROAM_ARRIVAL_DIST = 2;

constexpr float WALK_THROUGH_SPEED = 1.5f;
constexpr float ROTATE_SPEED = 2;
constexpr float WAIT_TIME_MIN = 0.5f;
constexpr float WAIT_TIME_MAX = 1;
constexpr float REACHED_DESTINATION_DIST_SQRD = 0.25f;

Vec3 RandomSpread()
{
    return Random::InsideUnitSphere() * ARRIVAL_SPREAD;
}

void SetPace(const Character& visitor, float pace)
{
    // Scales the visitor's own move speed, not the agent's current one, so repeated calls do not
    // add up. The pace outlasts the behaviour, which is why walking to an area sets it back to 1.
    if (const Handle<NavAgent> agent = visitor._pAgent())
        agent->SetSpeed(visitor._pMoveSpeed() * pace);
}

Routine Roam(Handle<Character> visitor)
{
    for (;;) {
        const Vec3 somewhere = visitor->_pPosition() + Random::InsideUnitSphere() * ROAM_RADIUS;
        if (const std::optional<Vec3> target = NavMesh::Nearest(somewhere, ROAM_RADIUS, WALKABLE_NAV_AREA))
            visitor->SetDestination(*target);
        // Waits at least one frame even without a target or an agent, so the endless loop always
        // yields. A new target is picked 2 units before the old one, ahead of the walk's own stop
        // at 0.1, so the visitor keeps moving.
        do
            co_await NextFrame();
        while (visitor->_pAgent() && visitor->_pAgent()->RemainingDistance() > ROAM_ARRIVAL_DIST);
    }
}

} // namespace

void BehaviourWalkToArea::OnStart(Handle<Character> character, const BehaviourParameters& parameters)
{
    BehaviourBase::OnStart(character, parameters);
    SetPace(*character, 1);
    const Handle<Area> area = parameters.area;
    if (!area)
        return;

    const Handle<SceneObject> enterPoint = area->GetClosestEnterPoint(character->_pPosition());
    if (!enterPoint) {
        // The visit goes on from the area that failed; from the one before, it would lead here again.
        character->_pArea(area);
        // Named with its class, so Area's own version runs even if the area overrides it.
        return area->Area::OnCharacterEnterFail(character);
    }

    Vec3 offset = RandomSpread();
    // Two spreads together reach up to 8 units instead of 4, and the product with (1, 0, 1)
    // removes the height.
    if (area.As<AreaReception>())
        offset = (offset + RandomSpread()) * Vec3(1, 0, 1);
    character->WalkInto(area, enterPoint->Position() + offset);
}

void BehaviourRunToEvent::OnStart(Handle<Character> character, const BehaviourParameters& parameters)
{
    BehaviourBase::OnStart(character, parameters);
    const Handle<Area> area = parameters.parkEvent ? parameters.parkEvent->_pArea() : nullptr;
    if (!area)
        return;

    SetPace(*character, RUNNING_PACE);
    if (const Handle<SceneObject> enterPoint = area->GetClosestEnterPoint(character->_pPosition())) {
        Vec3 destination = enterPoint->Position() + RandomSpread();
        // The spread also moves the point up or down, so the visitor's own height replaces it.
        destination.y = character->_pPosition().y;
        character->WalkInto(area, destination, true);
    }
}

void BehaviourExitPark::OnStart(Handle<Character> character, const BehaviourParameters& parameters)
{
    BehaviourBase::OnStart(character, parameters);
    const Handle<Area> exit = ParkManager::_pExitArea();
    if (const Handle<SceneObject> enterPoint = exit ? exit->GetClosestEnterPoint(character->_pPosition()) : nullptr)
        character->WalkInto(exit, enterPoint->Position());
}

void BehaviourRoamPark::OnStart(Handle<Character> character, const BehaviourParameters& parameters)
{
    BehaviourBase::OnStart(character, parameters);
    character->StartRoutine(Roam(character));
}

void BehaviourWalkThrough::OnStart(Handle<Character> character, const BehaviourParameters& parameters)
{
    BehaviourBase::OnStart(character, parameters);
    _isOnPath = false;
    _walkThroughTank = character->_pArea().As<AreaWalkThrough>();
    // A view of the nodes: finished ones are dropped from its front without changing the list
    // behind it.
    _path = _walkThroughTank ? _walkThroughTank->GetRandomPath() : std::span<const Vec3>();
    if (!_path.empty())
        MoveTo(_path.front(), false, false);
    else if (const Handle<Area> area = character->_pArea())
        area->OnCharacterEnterFail(character);
}

void BehaviourWalkThrough::OnCharacterReachedDestination()
{
    _isOnPath = true;
    _character->ToggleNavAgentActive(false);
    HeadForNode();
}

void BehaviourWalkThrough::HeadForNode()
{
    // Worked out once per leg and level with the ground. The path must not be empty here.
    _nodeFacing = Math::LookRotation((_path.front() - _character->_pPosition()) * Vec3(1, 0, 1));
    _waitTimer = Random::Range(WAIT_TIME_MIN, WAIT_TIME_MAX);
    _randomLook = Math::AngleAxis(Random::Range(0.f, 360.f), Math::Up);
}

void BehaviourWalkThrough::OnUpdate()
{
    if (!_isOnPath || _isFinished || !_walkThroughTank)
        return;

    const Vec3 position = _character->_pPosition();
    // Squared, so a node counts as reached from half a unit away.
    const bool isWalking = Math::SqrLength(_path.front() - position) > REACHED_DESTINATION_DIST_SQRD;
    _character->SetAnimatorParam(GlobalDefines::ANIM_IS_WALKING_SLOW, isWalking);
    TurnTowards(isWalking ? _nodeFacing : _randomLook, ROTATE_SPEED);
    if (isWalking)
        _character->Owner().SetPosition(
            Math::MoveTowards(position, _path.front(), Clock::DeltaTime() * WALK_THROUGH_SPEED));
    else
        LookAround();
}

void BehaviourWalkThrough::LookAround()
{
    _waitTimer -= Clock::DeltaTime();
    if (_waitTimer > 0)
        return;

    // Three nodes leave two, then one, then none. On an empty path the finished flag keeps
    // OnUpdate from asking for a front node again.
    _path = _path.subspan(1);
    if (!_path.empty())
        return HeadForNode();
    _isFinished = true;
    _walkThroughTank->OnCharacterExit(_character, true);
}

void BehaviourWalkThrough::OnEndBehaviour()
{
    // The agent was switched off on reaching the path, and the visit may be cut short there, so it
    // is restored here before the base gives the behaviour away.
    _character->ToggleNavAgentActive(true);
    BehaviourBase::OnEndBehaviour();
}

} // namespace Velmor
