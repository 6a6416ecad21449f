#pragma once

#include "game/park/visitors/behaviours/BehaviourBase.h"

namespace Velmor {

class AreaAttraction;
class AreaItemQueue;

/// Moves up a queue as far as it is free, and waits at its head for the item's process time.
class BehaviourQueue : public BehaviourBase {
public:
    explicit BehaviourQueue(EBehaviour behaviour = EBehaviour::QUEUE) : BehaviourBase(behaviour) {}

    void OnStart(Handle<Character> character, const BehaviourParameters& parameters) override;
    void OnUpdate() override;
    void OnEndBehaviour() override;
    void OnCharacterReachedDestination() override;
    virtual void ExitQueue();

protected:
    /// One frame at the head; true when it is time to go.
    virtual bool WaitAtHead();

private:
    bool TryMoveToNextQueuePoint();
    void MoveToQueuePoint(int index);
    void OnAllocateQueuePoint() { TryMoveToNextQueuePoint(); }

    Handle<AreaItemQueue> _areaItemQueue;
    /// The number of points, while it holds none.
    int _queuePointIndex = 0;
    bool _holdsPoint = false;
    bool _isAtDestination = false;
    float _timer = 0;
};

/// The queue of a ride: its head goes when the ride takes riders.
class BehaviourQueueAttraction : public BehaviourQueue {
public:
    BehaviourQueueAttraction() : BehaviourQueue(EBehaviour::QUEUE_ATTRACTION) {}

    void OnStart(Handle<Character> character, const BehaviourParameters& parameters) override;
    void ExitQueue() override;

private:
    bool WaitAtHead() override;

    Handle<AreaAttraction> _areaAttraction;
};

/// Walks to the ride point, and is carried along until the ride unloads.
class BehaviourRideAttraction : public BehaviourBase {
public:
    BehaviourRideAttraction() : BehaviourBase(EBehaviour::RIDE_ATTRACTION) {}

    void OnStart(Handle<Character> character, const BehaviourParameters& parameters) override;
    void OnUpdate() override;
    void OnCharacterReachedDestination() override;

private:
    void ExitRide();

    Handle<AttractionSimulator> _attractionSim;
    bool _isAtDestination = false;
    /// Riders get off one by one.
    float _exitDelay = 0;
};

/// Stands until a queue of the visitor's area has room.
class BehaviourWaitForQueueSpace : public BehaviourBase {
public:
    BehaviourWaitForQueueSpace() : BehaviourBase(EBehaviour::WAIT_FOR_QUEUE_SPACE) {}

    void OnUpdate() override;
};

} // namespace Velmor
