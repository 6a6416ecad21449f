/*
 * Turns real time into game minutes and reports them, with the events they bring, through the
 * callbacks. Each Update that is due passes the minute first, then looks for static events and
 * shows, so both are matched against the new time.
 */
#include "game/park/hub/TimeHandler.h"

#include "game/park/hub/GameController.h"

namespace Velmor {

namespace {

constexpr int MINUTES_PER_HOUR = 60;

} // namespace

// A game hour of 120 on the clock gives a minute every 2. The first minute passes one interval
// after creation.
TimeHandler::TimeHandler(Handle<TimeData> timeData, int hour, int minutes, Callback<> onHour, Callback<int> onMinute,
                         Callback<const StaticParkEvent&> onStaticEventStart,
                         Callback<const ScheduledParkEvent&> onScheduleEventStart,
                         Callback<const ScheduledParkEvent&> onScheduleEventEnd)
    : _hour(hour),
      _minutes(minutes),
      _minuteInterval(timeData ? timeData->_pGameTimeHour() / MINUTES_PER_HOUR : 0),
      _nextTimeStamp(Clock::Time() + _minuteInterval),
      _onHour(std::move(onHour)),
      _onMinute(std::move(onMinute)),
      _onStaticEventStart(std::move(onStaticEventStart)),
      _onScheduleEventStart(std::move(onScheduleEventStart)),
      _onScheduleEventEnd(std::move(onScheduleEventEnd))
{
    _timeData = timeData;
}

void TimeHandler::SetTime(int hour, int minutes)
{
    _hour = hour;
    _minutes = minutes;
}

const ScheduledParkEvent* TimeHandler::_pCurrentScheduledParkEvent() const
{
    return _timeData ? _currentScheduledParkEvent : nullptr;
}

void TimeHandler::Update()
{
    if (!_timeData || _isPaused || Clock::Time() < _nextTimeStamp)
        return;

    // Counted from now, not from the old stamp: with an interval of 2, a minute due at 10 but
    // passed at 10.7 puts the next at 12.7.
    _nextTimeStamp = Clock::Time() + _minuteInterval;
    PassMinute();
    if (const StaticParkEvent* event = nullptr; _timeData->TryStartStaticEvent(_hour, _minutes, event))
        _onStaticEventStart(*event);
    UpdateShow();
}

void TimeHandler::PassMinute()
{
    // From 8:59 the listener gets 60 while the hour is still 8; then the time becomes 9:00 and
    // _onHour runs. As that comes last, a time set by its handler stays.
    _onMinute(++_minutes);
    if (_minutes < MINUTES_PER_HOUR)
        return;
    ++_hour;
    _minutes = 0;
    _onHour();
}

void TimeHandler::UpdateShow()
{
    // A reference to the field, so a started show is already current when its handler runs.
    const ScheduledParkEvent*& show = _currentScheduledParkEvent;
    if (!show) {
        if (_timeData->TryStartScheduledEvent(GameController::_pCurrentPark(), _hour, _minutes, show))
            _onScheduleEventStart(*show);
    } else if (_hour >= show->_hourEnd && _minutes >= show->_minsEnd) {
        // The show is cleared after its handler, which can therefore still query it as the current
        // one.
        _onScheduleEventEnd(*show);
        show = nullptr;
    }
}

} // namespace Velmor
