#pragma once

#include "game/park/creatures/CreatureBase.h"

namespace Platform {
class Animator;
}

namespace Velmor {

class CreaturePointMover;

/// The perches and stones of an area, which its birds and frogs move between.
class CreatureMovePointManager : public Component {
public:
    static void Describe(Type<CreatureMovePointManager>& type);

    const std::vector<Handle<SceneObject>>& _pPoints() const { return _points; }

    void Join(Handle<CreaturePointMover> mover);
    /// Another of its movers sits on the spot or is on its way there.
    bool IsHeldByAnother(Vec3 spot, const CreaturePointMover& asker) const;
    /// A random point other than `excluding` that no other mover holds. None when every one is held.
    Handle<SceneObject> GetRandomFreePoint(const CreaturePointMover& asker, Handle<SceneObject> excluding) const;

private:
    std::vector<Handle<SceneObject>> _points;
    std::vector<Handle<CreaturePointMover>> _movers;
};

/// Sits, and every few seconds moves to another of its area's points.
class CreaturePointMover : public CreatureBase {
public:
    static void Describe(Type<CreaturePointMover>& type);

    void Spawn(Handle<Area> area, bool overrideCamera, Callback<> onComplete) override;
    void SwitchState(EState state, std::optional<FeedSpot> feedSpot = {}) override;
    void SetNextMoveTime();
    /// Where it sits, or where it is going.
    Vec3 _pHeldSpot() const { return _heldSpot; }

protected:
    virtual void MoveToPoint() {}

    bool HasPoints() const { return _movePointManager && !_movePointManager->_pPoints().empty(); }
    /// Makes another point the current one, one that no other mover holds while there is such a point. None when
    /// there is no other.
    std::optional<Vec3> TakeNextPoint();
    bool IsHeldByAnother(Vec3 spot) const
    {
        return _movePointManager && _movePointManager->IsHeldByAnother(spot, *this);
    }
    void Hold(Vec3 spot) { _heldSpot = spot; }
    void FinishMove();

    Handle<Animator> _animator;
    bool _isMovingToPoint = false;

private:
    void Tick() override;

    Vec2 _moveDelayMinMax{3, 6};

    Handle<CreatureMovePointManager> _movePointManager;
    Handle<SceneObject> _currentPoint;
    Vec3 _heldSpot;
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
