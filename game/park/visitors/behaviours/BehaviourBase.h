#pragma once

#include "game/Prelude.h"
#include "game/park/visitors/EBehaviour.h"

namespace Velmor {

class Area;
class AreaItemBase;
class AttractionSimulator;
class Character;
class ParkEventHandlerBase;

/// What a behaviour is started with. Each kind reads its own members, and most read none.
struct BehaviourParameters {
    /// WALK_TO_AREA
    Handle<Area> area;
    /// RUN_TO_EVENT
    Handle<ParkEventHandlerBase> parkEvent;
    /// RIDE_ATTRACTION
    Handle<AttractionSimulator> ride;
    /// WATCH_STAR_SHOW
    Handle<SceneObject> seatPoint, enterPoint, lookAtPoint;
};

/// One thing that a visitor does. Behaviours belong to the `BehaviourPool` and pass from visitor to visitor, and
/// handing the visitor on may end one in the middle of its own call: that is always the last thing that it does.
class BehaviourBase : public Tracked {
public:
    EBehaviour _pBehaviour() const { return _behaviour; }
    bool _pRequiresUpdate() const;

    virtual void Initialise();
    virtual void OnStart(Handle<Character> character, const BehaviourParameters& parameters);
    virtual void OnUpdate() {}
    /// Gives it back to the pool.
    virtual void OnEndBehaviour();
    virtual void OnCharacterReachedDestination() {}

protected:
    explicit BehaviourBase(EBehaviour behaviour) : _behaviour(behaviour) {}

    /// The walk ends in `OnCharacterReachedDestination`, unless the behaviour has ended by then.
    void MoveTo(Vec3 destination, bool isExact, bool isRunning);
    /// One frame of a turn.
    void TurnTowards(Quat rotation, float speed);

    Handle<Character> _character;
    Handle<AreaItemBase> _areaItem;
    bool _isFinished = false;

private:
    EBehaviour _behaviour;
};

} // namespace Velmor
