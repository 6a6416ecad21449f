/*
 * Keeps the standing points of a queue and the list of those that are taken, and passes visitors
 * between the queue and its area. A visitor who enters starts the queue behaviour; points are
 * booked and freed by index, and the exit from the head frees point 0 before the area is told. The
 * points follow the unlocked upgrade objects, while the bookings last for one day at most.
 */
#include "game/park/areas/items/AreaItemQueue.h"

#include "game/park/areas/Area.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/visitors/Character.h"
#include "game/ui/world/ProgressPopup.h"

namespace Velmor {

void AreaItemQueue::Initialise()
{
    AreaItemBase::Initialise();
    _progressPopup = GetComponentInChildren<ProgressPopup>(EInactive::INCLUDE);
    ParkManager::_OnParkClosingTime.AddOnce(this, &AreaItemQueue::RemoveProgressPopup);
}

void AreaItemQueue::OnAreaUnlocked()
{
    AreaItemBase::OnAreaUnlocked();
    InitialiseQueuePoints();
}

void AreaItemQueue::InitialiseQueuePoints()
{
    // The list is replaced, not added to, so running this on unlock and again at a raised level
    // leaves no point in it twice. Bookings are indices and are not changed here.
    const std::span points = UnlockedUpgradeObjs();
    _queuePoints.assign(points.begin(), points.end());
}

void AreaItemQueue::OnStartNewDay()
{
    AreaItemBase::OnStartNewDay();
    _allocatedQueuePoints.clear();
    // The listeners go along with the bookings, so one that needs this event has to subscribe
    // again after the day has started.
    _OnAllocateQueuePoint.Clear();
    RemoveProgressPopup();
}

void AreaItemQueue::OnCharacterEnter(Handle<Character> visitor)
{
    AreaItemBase::OnCharacterEnter(visitor);
    visitor->StartBehaviour(EBehaviour::QUEUE);
}

void AreaItemQueue::OnCharacterEnterFail(Handle<Character> visitor)
{
    if (_area)
        _area->OnCharacterEnterFail(visitor);
}

void AreaItemQueue::OnCharacterExitQueue(Handle<Character> visitor)
{
    RemoveProgressPopup();
    DeAllocateQueuePoint(0);
    OnCharacterExit(visitor);
}

void AreaItemQueue::OnCharacterExit(Handle<Character> visitor)
{
    if (_area)
        _area->OnCharacterExit(visitor, true);
}

bool AreaItemQueue::IsQueuePointAllocated(int index) const
{
    return std::ranges::find(_allocatedQueuePoints, index) != _allocatedQueuePoints.end();
}

void AreaItemQueue::AllocateQueuePoint(int index, int characterId)
{
    if (!IsQueuePointAllocated(index))
        _allocatedQueuePoints.push_back(index);
    // Raised even if the index was already booked: with 0 and 1 taken, a call with index 1 and id
    // 7 leaves the list alone but still raises 7.
    _OnAllocateQueuePoint.Raise(characterId);
}

void AreaItemQueue::DeAllocateQueuePoint(int index)
{
    std::erase(_allocatedQueuePoints, index);
}

void AreaItemQueue::ShowProgressPopup()
{
    if (_progressPopup)
        _progressPopup->Show();
}

void AreaItemQueue::UpdateProgressPopup(float time)
{
    if (_progressPopup)
        _progressPopup->UpdateProgress(time);
}

void AreaItemQueue::RemoveProgressPopup()
{
    if (_progressPopup)
        _progressPopup->Remove();
}

void AreaItemQueueAttraction::OnCharacterEnter(Handle<Character> visitor)
{
    AreaItemBase::OnCharacterEnter(visitor);
    visitor->StartBehaviour(EBehaviour::QUEUE_ATTRACTION);
}

} // namespace Velmor
