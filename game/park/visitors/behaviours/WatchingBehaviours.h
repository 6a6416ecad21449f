#pragma once

#include "game/park/visitors/behaviours/BehaviourBase.h"

namespace Velmor {

class AreaItemViewingPoints;
class ViewPoint;

/// Looks into a tank from a free viewing point, which stays taken until the visitor has left the area.
class BehaviourStandViewingPoint : public BehaviourBase {
public:
    BehaviourStandViewingPoint() : BehaviourBase(EBehaviour::STAND_VIEWING_POINT) {}

    void OnStart(Handle<Character> character, const BehaviourParameters& parameters) override;
    void OnUpdate() override;
    void OnEndBehaviour() override;
    void OnCharacterReachedDestination() override;
    void OnFinishViewing();

private:
    Handle<AreaItemViewingPoints> _areaViewingPoints;
    Handle<ViewPoint> _viewPoint;
    int _pointIndex = -1;
    bool _isAtDestination = false;
    double _waitTime = 0;
    double _waitTimer = 0;
};

/// Runs to a seat in the stands, and stays there until a show ends, whichever show that is.
class BehaviourWatchStarShow : public BehaviourBase {
public:
    BehaviourWatchStarShow() : BehaviourBase(EBehaviour::WATCH_STAR_SHOW) {}

    void OnStart(Handle<Character> character, const BehaviourParameters& parameters) override;
    void OnEndBehaviour() override;
    void OnCharacterReachedDestination() override;

private:
    void OnScheduleEventEnd();
    void TweenToPosition(Vec3 target, void (BehaviourWatchStarShow::*then)());
    void Face(Vec3 point, float seconds);
    void SitDown();
    void LeaveStands();

    Handle<SceneObject> _seatPoint;
    Handle<SceneObject> _enterPoint;
    Handle<SceneObject> _lookAtPoint;
};

} // namespace Velmor
