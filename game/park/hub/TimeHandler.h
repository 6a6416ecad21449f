#pragma once

#include "game/park/data/TimeData.h"

namespace Velmor {

/// The park's clock. It passes at most one game minute a frame and never catches up, so a slow frame delays the day
/// instead of skipping its events.
class TimeHandler {
public:
    /// `onMinute` gets 60 at the roll-over, just before `onHour`. Any handler may be empty.
    TimeHandler(Handle<TimeData> timeData, int hour, int minutes, Callback<> onHour, Callback<int> onMinute,
                Callback<const StaticParkEvent&> onStaticEventStart,
                Callback<const ScheduledParkEvent&> onScheduleEventStart,
                Callback<const ScheduledParkEvent&> onScheduleEventEnd);

    void Update();
    void Pause() { _isPaused = true; }
    void UnPause() { _isPaused = false; }
    /// Tells nobody, and fires nothing that it jumps over.
    void SetTime(int hour, int minutes);

    int _pHours() const { return _hour; }
    int _pMinutes() const { return _minutes; }
    bool _pIsPaused() const { return _isPaused; }
    /// The show that is running, or null.
    const ScheduledParkEvent* _pCurrentScheduledParkEvent() const;

    /// That of the clock created last.
    inline static Handle<TimeData> _timeData;

private:
    void PassMinute();
    void UpdateShow();

    int _hour;
    int _minutes;
    bool _isPaused = false;
    const ScheduledParkEvent* _currentScheduledParkEvent = nullptr;
    float _minuteInterval;
    double _nextTimeStamp;

    Callback<> _onHour;
    Callback<int> _onMinute;
    Callback<const StaticParkEvent&> _onStaticEventStart;
    Callback<const ScheduledParkEvent&> _onScheduleEventStart;
    Callback<const ScheduledParkEvent&> _onScheduleEventEnd;
};

} // namespace Velmor
