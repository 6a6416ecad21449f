/*
 * Answers where fish may swim and how they get from one area to the next. RoamArea and
 * FishSwimBounds turn a box into random points and inside tests, while RoamManager picks at random
 * from the areas and connections it has collected. The fish keeps the picks and steers by them.
 */
#include "game/park/creatures/RoamManager.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"

namespace Velmor {
namespace {

Vec3 RandomPointInBox(Vec3 size)
{
    return size * Vec3{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
}

// The box is centred on the origin, so each coordinate is compared with half the size: for a width
// of 4, x = 1.9 is inside and x = 2 is not.
bool IsInBox(Vec3 point, Vec3 size)
{
    return glm::all(glm::lessThan(glm::abs(point), size * 0.5f));
}

} // namespace

void RoamArea::Describe(Type<RoamArea>& type)
{
    type.Field("_size", &RoamArea::_size);
}

Vec3 RoamArea::GetRandomTargetPosition() const
{
    return Owner().ToWorldPoint(RandomPointInBox(_size));
}

bool RoamArea::IsWithinLimits(Vec3 position) const
{
    return IsInBox(Owner().ToLocalPoint(position), _size);
}

void RoamConnection::Describe(Type<RoamConnection>& type)
{
    type.Field("_fromRoamArea", &RoamConnection::_fromRoamArea);
    type.Field("_toRoamArea", &RoamConnection::_toRoamArea);
}

void RoamManager::EnsureInitialised()
{
    // Created and both lookups come through here, so the lists are ready even when a fish asks
    // before Created has run, and they are gathered just once.
    if (std::exchange(_isInitialised, true))
        return;
    _roamAreas = GetComponentsInChildren<RoamArea>();
    _roamConnections = GetComponentsInChildren<RoamConnection>();
}

bool RoamManager::TryGetRandomRoamArea(Handle<RoamArea>& roamArea)
{
    EnsureInitialised();
    roamArea = CollectionExtensions::GetRandom(_roamAreas);
    return static_cast<bool>(roamArea);
}

bool RoamManager::TryGetConnection(Handle<RoamArea> currentArea, Handle<RoamConnection>& connection,
                                   bool& isReverseDirection)
{
    EnsureInitialised();
    connection = CollectionExtensions::GetRandom(_roamConnections, [&](const Handle<RoamConnection>& candidate) {
        return candidate->_pFromRoamArea() == currentArea || candidate->_pToRoamArea() == currentArea;
    });
    // With a connection from A to B, a fish in B gets true here and swims back to A.
    isReverseDirection = connection && connection->_pToRoamArea() == currentArea;
    return static_cast<bool>(connection);
}

void FishSwimBounds::Describe(Type<FishSwimBounds>& type)
{
    type.Field("_boxCollider", &FishSwimBounds::_boxCollider);
}

Vec3 FishSwimBounds::GetRandomGoalPosition() const
{
    return _boxCollider->Owner().ToWorldPoint(RandomPointInBox(_boxCollider->size));
}

bool FishSwimBounds::IsWithinLimits(Vec3 position) const
{
    return IsInBox(_boxCollider->Owner().ToLocalPoint(position) - _boxCollider->center, _boxCollider->size);
}

} // namespace Velmor
