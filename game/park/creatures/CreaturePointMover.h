#pragma once

#include "game/park/creatures/CreatureBase.h"

namespace Platform {
class Animator;
}

namespace Velmor {

/// The perches and stones of an area, which its birds and frogs move between.
class CreatureMovePointManager : public Component {
public:
    static void Describe(Type<CreatureMovePointManager>& type);

    const std::vector<Handle<SceneObject>>& _pPoints() const { return _points; }

private:
    std::vector<Handle<SceneObject>> _points;
};

/// Sits, and every few seconds moves to another of its area's points.
class CreaturePointMover : public CreatureBase {
public:
    static void Describe(Type<CreaturePointMover>& type);

    void Spawn(Handle<Area> area, bool overrideCamera, Callback<> onComplete) override;
    void SwitchState(EState state, std::optional<FeedSpot> feedSpot = {}) override;
    void SetNextMoveTime();

protected:
    virtual void MoveToPoint() {}

    bool HasPoints() const { return _movePointManager && !_movePointManager->_pPoints().empty(); }
    /// Makes another point the current one. None when there is no other.
    std::optional<Vec3> TakeNextPoint();
    void FinishMove();

    Handle<Animator> _animator;
    bool _isMovingToPoint = false;

private:
    void Tick() override;

    Vec2 _moveDelayMinMax{3, 6};

    Handle<CreatureMovePointManager> _movePointManager;
    Handle<SceneObject> _currentPoint;
    double _nextMoveTime = 0;
};

/// Hovers from point to point, and rests only on the perch where it began.
class Bird : public CreaturePointMover {
    void Created() override;
    void MoveToPoint() override;

    Vec3 _perchPosition;
};

class Frog : public CreaturePointMover {
    void MoveToPoint() override;
};

} // namespace Velmor
