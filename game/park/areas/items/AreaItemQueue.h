#pragma once

#include "game/park/areas/items/AreaItemBase.h"

namespace Velmor {

class ProgressPopup;

/// A line with one standing point for each level. Point 0 is its head, where a visitor waits for the process time.
class AreaItemQueue : public AreaItemBase {
public:
    EAreaItemType _pAreaItemGroup() const override { return EAreaItemType::QUEUE; }
    void Initialise() override;
    void OnAreaUnlocked() override;
    void OnCharacterEnter(Handle<Character> visitor) override;
    void OnCharacterEnterFail(Handle<Character> visitor) override;
    void OnCharacterExit(Handle<Character> visitor) override;
    void OnStartNewDay() override;

    virtual bool IsQueuePointAllocated(int index) const;
    virtual void AllocateQueuePoint(int index, int characterId);
    virtual void DeAllocateQueuePoint(int index);
    virtual void ShowProgressPopup();
    virtual void RemoveProgressPopup();
    /// `time` is the share of the head's wait that has passed.
    void UpdateProgressPopup(float time);

    void OnCharacterReachedEndOnQueue(Handle<Character> /*visitor*/) { ShowProgressPopup(); }
    void OnCharacterExitQueue(Handle<Character> visitor);

    const std::vector<Handle<SceneObject>>& _pQueuePoints() const { return _queuePoints; }
    int NumQueuePoints() const { return static_cast<int>(_queuePoints.size()); }
    int _pNumAllocatedQueuePoints() const { return static_cast<int>(_allocatedQueuePoints.size()); }

    /// With the id of the visitor who took a point.
    Event<int> _OnAllocateQueuePoint;

protected:
    void OnLevelRaised() override { InitialiseQueuePoints(); }

private:
    void InitialiseQueuePoints();

    std::vector<Handle<SceneObject>> _queuePoints;
    std::vector<int> _allocatedQueuePoints;
    Handle<ProgressPopup> _progressPopup;
};

/// The line in front of a ride. Its head waits for the ride, not for the process time.
class AreaItemQueueAttraction : public AreaItemQueue {
public:
    void OnCharacterEnter(Handle<Character> visitor) override;
};

} // namespace Velmor
