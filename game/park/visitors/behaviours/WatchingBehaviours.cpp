/*
 * Drives visitors who watch something: one behaviour holds a viewing point for a timed stay, the
 * other seats a visitor until a schedule event ends. OnStart either sets off a walk with MoveTo or
 * reports a failed entry, where there is an area item or area to tell. Arrival moves both on: the
 * viewing timer counts only from then, and the show visitor changes from the navigation agent to
 * tweens. OnEndBehaviour gives back what the start took, a viewing point or an event subscription.
 */
#include "game/park/visitors/behaviours/WatchingBehaviours.h"

#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemViewingPoints.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/shows/ParkEventHandlerBase.h"
#include "game/park/visitors/Character.h"
#include "platform/animation/Tween.h"
#include "platform/navigation/NavAgent.h"

namespace Velmor {
namespace {

constexpr float ROTATE_SPEED = 10;
constexpr double FALLBACK_VIEWING_TIME = 10;
constexpr double PARK_EVENT_WAIT_TIME = 30;

constexpr float TURN_TO_WALK_SECONDS = 0.25f;
constexpr float TURN_TO_SHOW_SECONDS = 0.5f;

} // namespace

void BehaviourStandViewingPoint::OnStart(Handle<Character> character, const BehaviourParameters& parameters)
{
    BehaviourBase::OnStart(character, parameters);
    // Cleared first, because OnEndBehaviour frees a point by this index: a number left from an
    // earlier start could release a point that another visitor holds by now.
    _pointIndex = -1;
    _isAtDestination = false;
    _areaViewingPoints = _areaItem.As<AreaItemViewingPoints>();
    if (!_areaViewingPoints || !_areaViewingPoints->TryGetFreeStandingPoint(_viewPoint, _pointIndex)) {
        if (_areaItem)
            _areaItem->OnCharacterEnterFail(character);
        return;
    }

    // A visitor with a park event waits 30 whatever the item says. Otherwise a process time of 0
    // or less becomes 10, which also keeps the division in OnUpdate away from zero.
    const double processTime = _areaItem->_pProcessTime();
    if (character->_pParkEvent())
        _waitTime = PARK_EVENT_WAIT_TIME;
    else
        _waitTime = processTime > 0 ? processTime : FALLBACK_VIEWING_TIME;
    _waitTimer = 0;
    MoveTo(_viewPoint->Owner().Position(), true, false);
}

void BehaviourStandViewingPoint::OnCharacterReachedDestination()
{
    _viewPoint->ShowProgressPopup();
    _isAtDestination = true;
}

void BehaviourStandViewingPoint::OnUpdate()
{
    if (_isFinished || !_isAtDestination || !_viewPoint)
        return;

    TurnTowards(_viewPoint->Owner().Rotation(), ROTATE_SPEED);
    _waitTimer += Clock::DeltaTime();
    _viewPoint->UpdateProgressPopup(static_cast<float>(_waitTimer / _waitTime));
    if (_waitTimer >= _waitTime)
        OnFinishViewing();
}

void BehaviourStandViewingPoint::OnFinishViewing()
{
    // Stops OnUpdate from finishing twice. The point itself stays taken until OnEndBehaviour.
    _isFinished = true;
    _areaItem->OnCharacterExit(_character);
}

void BehaviourStandViewingPoint::OnEndBehaviour()
{
    if (_pointIndex >= 0 && _viewPoint && _areaViewingPoints) {
        _viewPoint->RemoveProgressPopup();
        _areaViewingPoints->DeAllocatedViewingPoint(_pointIndex);
    }
    BehaviourBase::OnEndBehaviour();
}

void BehaviourWatchStarShow::OnStart(Handle<Character> character, const BehaviourParameters& parameters)
{
    BehaviourBase::OnStart(character, parameters);
    _seatPoint = parameters.seatPoint;
    _enterPoint = parameters.enterPoint;
    _lookAtPoint = parameters.lookAtPoint;

    if (_seatPoint && _enterPoint && _lookAtPoint) {
        // Subscribes only when all three points exist, as the handlers use them without a check.
        ParkManager::_OnScheduleEventEnd.Add(this, &BehaviourWatchStarShow::OnScheduleEventEnd);
        MoveTo(_enterPoint->Position(), false, true);
    } else if (_areaItem) {
        _areaItem->OnCharacterEnterFail(character);
    } else if (const Handle<Area> area = character->_pArea()) {
        area->OnCharacterEnterFail(character);
    }
}

void BehaviourWatchStarShow::OnCharacterReachedDestination()
{
    TweenToPosition(_seatPoint->Position(), &BehaviourWatchStarShow::SitDown);
}

void BehaviourWatchStarShow::SitDown()
{
    Face(_lookAtPoint->Position(), TURN_TO_SHOW_SECONDS);
}

void BehaviourWatchStarShow::OnScheduleEventEnd()
{
    // One show end is enough: another one during the walk out would start that walk again.
    ParkManager::_OnScheduleEventEnd.RemoveAll(this);
    if (!_isFinished)
        TweenToPosition(_enterPoint->Position(), &BehaviourWatchStarShow::LeaveStands);
}

void BehaviourWatchStarShow::LeaveStands()
{
    Tween::KillAll(_character->_pTransform());
    // The agent was off for the tweens, and is on again before the area hears of the exit, so that
    // a walk that follows can use it.
    _character->ToggleNavAgentActive(true);
    if (const Handle<Area> area = _character->_pArea())
        area->OnCharacterExit(_character, true);
}

void BehaviourWatchStarShow::TweenToPosition(Vec3 target, void (BehaviourWatchStarShow::*then)())
{
    // The show may end while the visitor is still on the way to the seat.
    _character->StopWalking();
    _character->ToggleNavAgentActive(false);
    // Without this, an unfinished move to the seat would pull against the one back to the
    // entrance.
    Tween::KillAll(_character->_pTransform());

    _character->SetAnimatorParam(GlobalDefines::ANIM_IS_RUNNING, true);
    Face(target, TURN_TO_WALK_SECONDS);
    const auto onArrival = [this, then] {
        _character->SetAnimatorParam(GlobalDefines::ANIM_IS_RUNNING, false);
        (this->*then)();
    };
    // With BySpeed the last argument is a speed, not a duration: 6 units at speed 3 take 2
    // seconds.
    Tween::Move(_character->_pTransform(), target, _character->_pAgent()->Speed())
        .BySpeed()
        .Ease(EEase::LINEAR)
        .OnComplete({this, onArrival});
}

void BehaviourWatchStarShow::Face(Vec3 point, float seconds)
{
    // Looks at the point from the visitor's own height, so that the body turns but does not tilt.
    Tween::LookAt(_character->_pTransform(), {point.x, _character->_pPosition().y, point.z}, seconds);
}

void BehaviourWatchStarShow::OnEndBehaviour()
{
    ParkManager::_OnScheduleEventEnd.RemoveAll(this);
    Tween::KillAll(_character->_pTransform());
    BehaviourBase::OnEndBehaviour();
}

} // namespace Velmor
