/*
 * Moves creatures between fixed points while keeping them apart where it can.
 * `CreatureMovePointManager` keeps the points and the movers that joined, and a mover claims its
 * target with `Hold` before it sets off, which is how the others know it is taken. `Tick` starts a
 * move once the wait is over; `Bird` flies and `Frog` hops, and both end in `FinishMove`, which
 * draws the next wait.
 */
#include "game/park/creatures/CreaturePointMover.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "engine/core/scene/ExtensionMethods.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"

namespace Velmor {
namespace {

constexpr float BIRD_PERCH_CHANCE = 0.25f;
constexpr float BIRD_TURN_SECONDS = 0.75f;
constexpr float BIRD_SPEED = 2;
constexpr float FROG_TURN_SECONDS = 0.25f;
constexpr float FROG_JUMP_SECONDS = 0.75f;
constexpr float FROG_JUMP_HEIGHT = 2;
constexpr int FROG_HOPS = 2;
/// Two creatures closer than this on the ground stand inside each other.
constexpr float SHARED_SPOT_RADIUS = 0.5f;

} // namespace

void CreatureMovePointManager::Describe(Type<CreatureMovePointManager>& type)
{
    type.Field("_points", &CreatureMovePointManager::_points);
}

void CreatureMovePointManager::Join(Handle<CreaturePointMover> mover)
{
    if (mover && std::ranges::find(_movers, mover) == _movers.end())
        _movers.push_back(mover);
}

// A mover that is gone gives null and holds nothing. Height is ignored: spots 0.3 apart on the
// ground clash even if one is 2 higher.
bool CreatureMovePointManager::IsHeldByAnother(Vec3 spot, const CreaturePointMover& asker) const
{
    return std::ranges::any_of(_movers, [&](const Handle<CreaturePointMover>& mover) {
        const CreaturePointMover* other = mover.Get();
        return other && other != &asker &&
               std::hypot(other->_pHeldSpot().x - spot.x, other->_pHeldSpot().z - spot.z) < SHARED_SPOT_RADIUS;
    });
}

Handle<SceneObject> CreatureMovePointManager::GetRandomFreePoint(const CreaturePointMover& asker,
                                                                 Handle<SceneObject> excluding) const
{
    const auto isFree = [&](const Handle<SceneObject>& point) {
        return point && point != excluding && !IsHeldByAnother(point->Position(), asker);
    };
    // Draws a number among the free points, then counts them off. With A and C free out of A, B
    // and C, a draw of 1 passes A, skips B and returns C. With none free the loop finds nothing.
    int chosen = Random::Range(0, static_cast<int>(std::ranges::count_if(_points, isFree)));
    for (const Handle<SceneObject>& point : _points) {
        if (isFree(point) && chosen-- == 0)
            return point;
    }
    return {};
}

void CreaturePointMover::Describe(Type<CreaturePointMover>& type)
{
    type.Base<CreatureBase>();
    type.Field("_animator", &CreaturePointMover::_animator);
    type.Field("_moveDelayMinMax", &CreaturePointMover::_moveDelayMinMax);
}

void CreaturePointMover::Spawn(Handle<Area>, bool, Callback<>)
{
    SetNextMoveTime();
    DropInTank(DROP_DURATION);
}

void CreaturePointMover::SwitchState(EState state, std::optional<FeedSpot>)
{
    CreatureBase::SwitchState(state);
    // In a state other than ROAM_AREA, such as FEED, `Tick` starts no move, though one under way
    // still finishes.
    if (state != EState::INIT)
        return;
    if (_area)
        _movePointManager = _area->GetComponentInChildren<CreatureMovePointManager>(EInactive::INCLUDE);
    // Claimed before joining, so the others do not compare against a spot that was never set.
    Hold(Owner().Position());
    if (_movePointManager)
        _movePointManager->Join(this);
    SwitchState(EState::ROAM_AREA);
}

void CreaturePointMover::Tick()
{
    if (_state == EState::ROAM_AREA && !_isMovingToPoint && Clock::Time() > _nextMoveTime)
        MoveToPoint();
}

void CreaturePointMover::SetNextMoveTime()
{
    _nextMoveTime = Clock::Time() + Random::Range(_moveDelayMinMax.x, _moveDelayMinMax.y);
}

std::optional<Vec3> CreaturePointMover::TakeNextPoint()
{
    // Two on one stone look like a single creature stuck inside another: they share only when the pond is full.
    Handle<SceneObject> next = _movePointManager->GetRandomFreePoint(*this, _currentPoint);
    if (!next)
        next = CollectionExtensions::GetRandom(_movePointManager->_pPoints(), _currentPoint);
    if (!next)
        return std::nullopt;
    // Reached only with a target, so a failed search leaves the old point and its claim in place.
    _currentPoint = next;
    Hold(next->Position());
    return next->Position();
}

void CreaturePointMover::FinishMove()
{
    _isMovingToPoint = false;
    // The wait counts from arrival: landing at 10 with delays of 3 to 6 puts the next move at 13
    // to 16.
    SetNextMoveTime();
}

void Bird::Created()
{
    CreaturePointMover::Created();
    _perchPosition = Owner().Position();
}

void Bird::MoveToPoint()
{
    if (!HasPoints())
        return;
    // A draw of 0.2 means the perch, if no other creature holds it, and 0.6 means a point. Going
    // to the perch leaves `_currentPoint` alone, so the next search for a free point still leaves
    // out the last one visited.
    const bool isToPerch = Random::Value() <= BIRD_PERCH_CHANCE && !IsHeldByAnother(_perchPosition);
    const std::optional<Vec3> target = isToPerch ? _perchPosition : TakeNextPoint();
    // Waits again rather than searching on every tick.
    if (!target)
        return SetNextMoveTime();
    // Needed for the perch, which `TakeNextPoint` has not claimed.
    Hold(*target);

    _isMovingToPoint = true;
    ExtensionMethods::SetParameter(_animator, GlobalDefines::ANIM_IS_FLYING, true);
    const auto onArrival = [this, isToPerch] {
        ExtensionMethods::SetParameter(_animator, GlobalDefines::ANIM_IS_FLYING, !isToPerch);
        FinishMove();
    };
    Tween::LookAt(&Owner(), *target, BIRD_TURN_SECONDS);
    // By speed, the 2 is units a second: a flight of 6 units lasts about 3 seconds.
    Tween::Move(&Owner(), *target, BIRD_SPEED).BySpeed().Ease(EEase::IN_OUT_CUBIC).OnComplete({this, onArrival});
}

void Frog::MoveToPoint()
{
    if (!HasPoints())
        return;
    const std::optional<Vec3> target = TakeNextPoint();
    if (!target)
        return SetNextMoveTime();

    _isMovingToPoint = true;
    Tween::Jump(&Owner(), *target, FROG_JUMP_HEIGHT, FROG_HOPS, FROG_JUMP_SECONDS)
        .Ease(EEase::LINEAR)
        .OnComplete({this, &Frog::FinishMove});
    // Turning takes 0.25 seconds against the jump's 0.75, so the frog faces its target before it
    // lands.
    Tween::LookAt(&Owner(), *target, FROG_TURN_SECONDS);
    ExtensionMethods::SetParameter(_animator, GlobalDefines::ANIM_JUMP);
}

} // namespace Velmor
