/*
 * Walks agents along paths over the navigation mesh. SetDestination fills the agent's corners and
 * enters a Walker in the roster that all agents share; AdvanceAll moves the walkers once a frame,
 * until the corners run out and ClearPath takes the walker out. Speed, acceleration and the
 * stopped flag live in the agent and reach a walk in progress only through CopySettings, so a
 * change to them must be followed by that call.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/base/Clock.h"
#include "platform/navigation/NavMesh.h"

namespace Platform {
namespace {

constexpr float ON_MESH_REACH = 2;
/// A shorter stretch over the ground has no direction worth turning to.
constexpr float SHORTEST_STRETCH = 0.05f;

} // namespace

void NavAgent::Describe(Type<NavAgent>& type)
{
    type.Field("speed", &NavAgent::_speed);
    type.Field("acceleration", &NavAgent::_acceleration);
    type.Field("angularSpeed", &NavAgent::_angularSpeed);
    type.Field("areaMask", &NavAgent::_areaMask);
    // Another way to set the mask, by listing areas: WALKABLE and ENCLOSURE, numbered 0 and 2,
    // give 1 | 4 = 5.
    type.Setter<std::vector<ENavArea>>("areas", [](NavAgent& agent, const std::vector<ENavArea>& areas) {
        agent._areaMask = 0;
        for (const ENavArea area : areas)
            agent._areaMask |= 1 << static_cast<int>(area);
    });
}

bool NavAgent::SetDestination(Vec3 destination)
{
    const NavSurface* surface = IsActiveAndEnabled() ? NavMesh::Surface() : nullptr;
    const Vec3 position = Owner().Position();
    // Agents walk all day, and most walks fit this many corners: their room is made once.
    constexpr size_t USUAL_CORNERS = 64;
    _corners.reserve(USUAL_CORNERS);
    if (!surface || !surface->FindPath(position, destination, _areaMask, _corners)) {
        ClearPath();
        return false;
    }

    _goal = destination;
    // The first corner is the ground under it, which only an agent that is off the mesh must go to.
    const bool standsOnMesh = _corners.size() > 1 && glm::distance(position, _corners[0]) < SHORTEST_STRETCH;
    // FindPath puts at least the start into the corners when it succeeds, so this index is valid
    // either way.
    _nextCorner = standsOnMesh ? 1 : 0;
    // The new Walker starts from zero, so the old speed is carried over; otherwise an agent given
    // a new destination every frame would never pick up speed.
    const float speed = _place ? _walkers[_place].speed : 0;
    Walker& walker = _walkers.Add(_place, {this, &Owner(), position, Owner().LocalPosition()});
    walker.speed = speed;
    // The way to the next corner plus the stretches after it: from (0, 0, 0) by (3, 0, 0) to (3,
    // 0, 4) makes 3 + 4 = 7.
    walker.remaining = glm::distance(position, _corners[_nextCorner]);
    for (size_t i = _nextCorner + 1; i < _corners.size(); ++i)
        walker.remaining += glm::distance(_corners[i - 1], _corners[i]);
    // Has to follow Add, since it writes to the walker, whose top speed and acceleration are still
    // 0.
    CopySettings();
    HeadForNextCorner(walker);
    return true;
}

void NavAgent::ClearPath()
{
    _walkers.Remove(_place);
}

Vec3 NavAgent::DesiredVelocity() const
{
    return _place ? _walkers[_place].direction * _walkers[_place].topSpeed : Math::Zero;
}

bool NavAgent::IsOnMesh() const
{
    // A walking agent counts as on the mesh without a query, unless it was moved from outside and
    // has no new path yet.
    if (_place)
        return !_walkers[_place].wasDisplaced;
    return IsActiveAndEnabled() && NavMesh::Nearest(Owner().Position(), ON_MESH_REACH, _areaMask);
}

void NavAgent::SetStopped(bool stopped)
{
    _isStopped = stopped;
    CopySettings();
}

void NavAgent::SetSpeed(float speed)
{
    _speed = speed;
    CopySettings();
}

void NavAgent::SetAcceleration(float acceleration)
{
    _acceleration = acceleration;
    CopySettings();
}

void NavAgent::CopySettings()
{
    if (!_place)
        return;
    // Advance caps the speed at this, so a stopped agent halts at once and later accelerates from
    // 0.
    _walkers[_place].topSpeed = _isStopped ? 0 : std::max(_speed, 0.f);
    _walkers[_place].acceleration = std::max(_acceleration, 0.f);
}

void NavAgent::AdvanceAll()
{
    // Backwards, since an agent that arrives is replaced by the last one.
    for (size_t i = _walkers.size(); i-- > 0;)
        Advance(_walkers[{i}], Clock::DeltaTime());
}

void NavAgent::Advance(Walker& walker, float deltaTime)
{
    SceneObject& object = *walker.object;
    // Something else moved the object. While it keeps moving, only its position is noted; the
    // first frame in which it rests plans a new path to the same goal.
    if (object.LocalPosition() != walker.localPosition) {
        walker.localPosition = object.LocalPosition();
        walker.wasDisplaced = true;
        return;
    }
    // When no path is found, SetDestination has already removed this walker, so it must not be
    // touched again.
    if (walker.wasDisplaced && !walker.agent->SetDestination(walker.agent->_goal))
        return;

    walker.speed = std::min(walker.speed + walker.acceleration * deltaTime, walker.topSpeed);
    float step = walker.speed * deltaTime;
    if (step <= 0)
        return;
    walker.remaining = std::max(walker.remaining - step, 0.f);
    // One step can pass several corners: a step of 1 with 0.3 left to the corner carries 0.7 into
    // the next stretch. Equality counts as arrival, which also gets past stretches of no length.
    while (step >= walker.toCorner) {
        NavAgent& agent = *walker.agent;
        step -= walker.toCorner;
        walker.position = agent._corners[agent._nextCorner++];
        if (!agent.HeadForNextCorner(walker)) {
            // The walk ends exactly on the last corner and the rest of the step is dropped.
            // ClearPath comes last, because it removes the walker.
            object.SetPosition(walker.position);
            return agent.ClearPath();
        }
    }
    walker.toCorner -= step;
    walker.position += walker.direction * step;
    object.SetPosition(walker.position);
    // Read back rather than computed, since the next frame compares it exactly.
    walker.localPosition = object.LocalPosition();
    if (walker.isTurning)
        walker.agent->Turn(walker, deltaTime);
}

bool NavAgent::HeadForNextCorner(Walker& walker)
{
    if (_nextCorner == _corners.size())
        return false;
    const Vec3 stretch = _corners[_nextCorner] - walker.position;
    walker.toCorner = glm::length(stretch);
    walker.direction = Math::Normalize(stretch);
    // Measured over the ground only, so a nearly vertical stretch leaves the agent facing as it
    // did.
    walker.isTurning = Math::Length(Vec2(stretch.x, stretch.z)) > SHORTEST_STRETCH;
    return true;
}

void NavAgent::Turn(Walker& walker, float deltaTime)
{
    const Vec3 forward = Owner().Forward();
    // Heading 0 looks along +z and 90 along +x. At 120 degrees a second, a frame of 0.1 s turns by
    // at most 12, so a quarter turn takes several frames; isTurning drops once the rest fits into
    // one.
    const float heading = std::atan2(forward.x, forward.z) * Math::RadToDeg;
    const float wanted = Math::DeltaAngle(heading, std::atan2(walker.direction.x, walker.direction.z) * Math::RadToDeg);
    const float most = _angularSpeed * deltaTime;
    Owner().SetRotation(Math::AngleAxis(heading + Math::Clamp(wanted, -most, most), Math::Up));
    walker.isTurning = std::abs(wanted) > most;
}

} // namespace Platform
