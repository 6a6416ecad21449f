/*
 * Runs the visitor's time in a queue, on a ride and waiting for a place. A queuer takes the
 * foremost point it can reach, closes up when points are allocated and on its own updates, and
 * leaves from point 0 once WaitAtHead agrees. For a ride that depends on the ride, not on a timer,
 * and the visitor then passes to it. Calls that hand the visitor on may end the behaviour and
 * return it to the pool, so they come last or work on local copies.
 */
#include "game/park/visitors/behaviours/QueueBehaviours.h"

#include "game/park/areas/items/AreaItemQueue.h"
#include "game/park/areas/rides/AttractionSimulator.h"
#include "game/park/visitors/Character.h"
#include "platform/base/Random.h"

namespace Velmor {
namespace {

constexpr float ROTATE_SPEED = 2;
constexpr float MAX_EXIT_DELAY = 2;

} // namespace

void BehaviourQueue::OnStart(Handle<Character> character, const BehaviourParameters& parameters)
{
    BehaviourBase::OnStart(character, parameters);
    _isAtDestination = false;
    _timer = 0;
    _areaItemQueue = _areaItem.As<AreaItemQueue>();
    if (!_areaItemQueue)
        return;

    // One past the last point, as if standing behind the queue, so joining and moving up share one
    // search.
    _queuePointIndex = _areaItemQueue->NumQueuePoints();
    // Joining fails when the last point is taken. The event is subscribed to only after a point is
    // held.
    if (TryMoveToNextQueuePoint())
        _areaItemQueue->_OnAllocateQueuePoint.Add(this, &BehaviourQueue::OnAllocateQueuePoint);
    else
        _areaItemQueue->OnCharacterEnterFail(character);
}

bool BehaviourQueue::TryMoveToNextQueuePoint()
{
    if (_isFinished || !_character)
        return false;

    int frontmost = _queuePointIndex;
    // Stops at the first taken point and does not look past it: of 5 points with 0 and 1 taken, a
    // newcomer goes from 5 to 2; with only 3 taken, it gets 4.
    while (frontmost > 0 && !_areaItemQueue->IsQueuePointAllocated(frontmost - 1))
        --frontmost;
    if (frontmost == _queuePointIndex)
        return false;

    if (_holdsPoint)
        _areaItemQueue->DeAllocateQueuePoint(_queuePointIndex);
    // Index and flag are up to date before the allocation below, whose listeners run inside it.
    _queuePointIndex = frontmost;
    _holdsPoint = true;
    MoveToQueuePoint(frontmost);
    // Everyone behind hears of this, and closes up inside the call.
    _areaItemQueue->AllocateQueuePoint(frontmost, _character->_pId());
    return true;
}

void BehaviourQueue::MoveToQueuePoint(int index)
{
    _isAtDestination = false;
    MoveTo(_areaItemQueue->_pQueuePoints()[index]->Position(), true, false);
}

void BehaviourQueue::OnCharacterReachedDestination()
{
    _isAtDestination = true;
    if (_queuePointIndex == 0)
        _areaItemQueue->OnCharacterReachedEndOnQueue(_character);
}

void BehaviourQueue::OnUpdate()
{
    if (_isFinished || !_isAtDestination)
        return;

    TurnTowards(_areaItemQueue->_pQueuePoints()[_queuePointIndex]->Rotation(), ROTATE_SPEED);
    // Trying every frame also closes gaps that open without an allocation.
    if (_queuePointIndex > 0)
        TryMoveToNextQueuePoint();
    else if (WaitAtHead())
        ExitQueue();
}

bool BehaviourQueue::WaitAtHead()
{
    const float processTime = _areaItemQueue->_pProcessTime();
    _timer += Clock::DeltaTime();
    // A process time of zero would divide by zero, so it shows as complete and ends the wait at
    // once. With 4 seconds, one second shows 0.25.
    _areaItemQueue->UpdateProgressPopup(processTime > 0 ? _timer / processTime : 1);
    return _timer >= processTime;
}

void BehaviourQueue::ExitQueue()
{
    if (!_areaItemQueue)
        return;
    _isFinished = true;
    // Cleared before the visitor is handed on, so an OnEndBehaviour inside that call does not
    // release the point a second time.
    _holdsPoint = false;
    _areaItemQueue->_OnAllocateQueuePoint.RemoveAll(this);
    _areaItemQueue->OnCharacterExitQueue(_character);
}

void BehaviourQueue::OnEndBehaviour()
{
    if (std::exchange(_holdsPoint, false) && _areaItemQueue) {
        _areaItemQueue->_OnAllocateQueuePoint.RemoveAll(this);
        _areaItemQueue->DeAllocateQueuePoint(_queuePointIndex);
        if (_queuePointIndex == 0)
            _areaItemQueue->RemoveProgressPopup();
    }
    BehaviourBase::OnEndBehaviour();
}

void BehaviourQueueAttraction::OnStart(Handle<Character> character, const BehaviourParameters& parameters)
{
    // Read before the base starts, because a full queue makes the base hand the visitor on.
    _areaAttraction = character->_pArea().As<AreaAttraction>();
    BehaviourQueue::OnStart(character, parameters);
}

bool BehaviourQueueAttraction::WaitAtHead()
{
    return _areaAttraction && _areaAttraction->_pCanEnter();
}

void BehaviourQueueAttraction::ExitQueue()
{
    // Copied, because the base call may return this behaviour to the pool, where its members can
    // change.
    const Handle<Character> visitor = _character;
    const Handle<AreaAttraction> ride = _areaAttraction;
    BehaviourQueue::ExitQueue();
    if (!ride)
        return;
    // A ride without an exit point has sent the visitor on already.
    visitor->_pArea(ride);
    ride->OnCharacterFinishQueuing(visitor);
}

void BehaviourRideAttraction::OnStart(Handle<Character> character, const BehaviourParameters& parameters)
{
    BehaviourBase::OnStart(character, parameters);
    _attractionSim = parameters.ride;
    _isAtDestination = false;
    if (!_attractionSim)
        return;
    // Drawn per rider and counted down only while the ride unloads, so riders leave spread over up
    // to 2 seconds.
    _exitDelay = Random::Range(0.f, MAX_EXIT_DELAY);
    MoveTo(_attractionSim->_pRidePoint()->Position(), false, false);
}

void BehaviourRideAttraction::OnCharacterReachedDestination()
{
    _isAtDestination = true;
    // The agent goes off before the body is attached, so that only the ride moves it.
    _character->ToggleNavAgentActive(false);
    _character->Owner().SetParent(_attractionSim->_pRidePoint());
}

void BehaviourRideAttraction::OnUpdate()
{
    if (_isFinished || !_isAtDestination || _attractionSim->_pState() != AttractionSimulator::EState::UNLOADING)
        return;
    _exitDelay -= Clock::DeltaTime();
    if (_exitDelay <= 0)
        ExitRide();
}

void BehaviourRideAttraction::ExitRide()
{
    // Set first, so no later update repeats the exit. The area comes last, as it may start the
    // next behaviour.
    _isFinished = true;
    _character->Owner().SetParent({});
    _character->ToggleNavAgentActive(true);
    if (const Handle<Area> area = _character->_pArea())
        area->OnCharacterExit(_character, true);
}

void BehaviourWaitForQueueSpace::OnUpdate()
{
    const Handle<Area> area = _isFinished ? nullptr : _character->_pArea();
    Handle<AreaItemQueue> queue;
    // A queue that has yet to close up would only send the visitor back here.
    if (!area || !area->TryGetShortestQueue(queue) || queue->IsQueuePointAllocated(queue->NumQueuePoints() - 1))
        return;
    // Marked before entering the queue, which may start another behaviour for the visitor.
    _isFinished = true;
    queue->OnCharacterEnter(_character);
}

} // namespace Velmor
