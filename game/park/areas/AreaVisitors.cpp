/*
 * Takes a visitor into an area and out again. Entry records the area on the visitor and hands it
 * to a queue, a viewing point or the listeners of _onCharacterEnter. Exit counts the visit off,
 * then either walks the visitor to the exit point or finishes at once. A failed entry uses the
 * same exit without the walk, except in AreaReception, where the visitor waits for space.
 */
#include "game/park/areas/Area.h"

#include "game/GlobalDefines.h"
#include "game/park/areas/items/AreaItemQueue.h"
#include "game/park/pools/ObjectPool.h"
#include "game/park/visitors/Character.h"
#include "platform/base/Random.h"

namespace Velmor {
namespace {

constexpr float EXIT_SPREAD = 4;

} // namespace

void Area::OnCharacterEnter(Handle<Character> visitor)
{
    if (!visitor)
        return;
    visitor->_pArea(this);

    if (_pIsUnlocked()) {
        // Once there are queues, the visitor never falls through to the viewing points or the
        // event: if no queue has room, the entry fails.
        if (HasQueue()) {
            Handle<AreaItemQueue> queue;
            return TryGetShortestQueue(queue) ? queue->OnCharacterEnter(visitor) : OnCharacterEnterFail(visitor);
        }
        for (const Handle<AreaItemBase>& item : _areaItems) {
            if (item && item->_pIsUnlocked() && item->_pAreaItemGroup() == EAreaItemType::VIEW_POINT)
                return item->OnCharacterEnter(visitor);
        }
    }

    // Bindings without a target do not count. With none left, nobody would take the visitor on, so
    // it leaves at once.
    if (std::ranges::any_of(_onCharacterEnter.bindings, [](const auto& binding) { return binding.target != nullptr; }))
        _onCharacterEnter.Raise(visitor);
    else
        OnCharacterExit(visitor, true);
}

void Area::OnCharacterEnterFail(Handle<Character> visitor)
{
    OnCharacterExit(visitor, false);
}

void Area::OnCharacterExit(Handle<Character> visitor, bool useExitPoint)
{
    if (!visitor)
        return;
    visitor->_pNumOfAreasToVisit(visitor->_pNumOfAreasToVisit() - 1);
    if (useExitPoint && _exitPoint)
        visitor->WalkOutOf(this, _exitPoint->Position() + Random::InsideUnitSphere() * EXIT_SPREAD);
    else
        FinishCharacterExit(visitor);
}

void Area::FinishCharacterExit(Handle<Character> visitor)
{
    // In the area with this ID the visitor goes back to the pool, and neither exit event is
    // raised.
    if (_runtimeAreaData && _runtimeAreaData->ID == GlobalDefines::EXIT_AREA_ID)
        return ObjectPool::ReturnToPool(visitor->_pTransform());

    visitor->OnExitArea();
    _onCharacterExit.Raise();
    _onCharacterExitPassed.Raise(visitor);
}

bool Area::TryGetShortestQueue(Handle<AreaItemQueue>& queue) const
{
    queue = {};
    for (const Handle<AreaItemQueue>& candidate : _queueItemsInArea) {
        // A locked queue has no points, so it counts as full.
        if (!candidate || candidate->_pNumAllocatedQueuePoints() >= candidate->NumQueuePoints())
            continue;
        // Compares points taken, not points free: with 3 of 10 taken in one queue and 2 of 4 in
        // another, the second wins. On a tie the earlier one stays.
        if (!queue || candidate->_pNumAllocatedQueuePoints() < queue->_pNumAllocatedQueuePoints())
            queue = candidate;
    }
    return static_cast<bool>(queue);
}

Handle<SceneObject> Area::GetClosestEnterPoint(Vec3 position) const
{
    Handle<SceneObject> closest;
    float closestDistance = Math::Infinity;
    for (const Handle<SceneObject>& point : _enterPoints) {
        // A missing point gets an infinite distance, which can never be less than the closest so
        // far, so without points the result is empty.
        const float distance = point ? Math::SqrLength(point->Position() - position) : Math::Infinity;
        if (distance < closestDistance) {
            closest = point;
            closestDistance = distance;
        }
    }
    return closest;
}

void AreaReception::OnCharacterEnterFail(Handle<Character> visitor)
{
    if (visitor)
        visitor->StartBehaviour(EBehaviour::WAIT_FOR_QUEUE_SPACE);
}

} // namespace Velmor
