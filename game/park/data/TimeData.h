#pragma once

#include "game/GameDefines.h"

namespace Velmor {

class AreaData;

enum class EStaticEvent { NULL_ = -1, PARK_OPEN, LAST_VISITOR, CLOSING_TIME, REPORTS, PARK_CLOSE };

/// A fixed moment of the day, the same in every park.
struct StaticParkEvent {
    static void Describe(Type<StaticParkEvent>& type);

    EStaticEvent _event = EStaticEvent::PARK_OPEN;
    int _hour = 0;
    int _mins = 0;
    std::string _title;
    std::string _titleNode;
};

/// A daily show in one area.
struct ScheduledParkEvent {
    static void Describe(Type<ScheduledParkEvent>& type);

    std::string GetTitle() const;

    Handle<AreaData> _area;
    int _hourStart = 0;
    int _minsStart = 0;
    int _hourEnd = 0;
    int _minsEnd = 0;
    std::string _title;
    std::string _titleNode;
};

/// The timetable of a day. Its events are known by address, and stay in place for as long as it lives.
class TimeData : public Asset {
public:
    struct ParkSchedule {
        static void Describe(Type<ParkSchedule>& type);

        EPark _park = EPark::OCEAN_BAY;
        std::vector<ScheduledParkEvent> _scheduledEvents;
    };

    static void Describe(Type<TimeData>& type);

    bool TryStartStaticEvent(int hour, int minute, const StaticParkEvent*& staticEvent) const;
    /// Only the first show of that minute counts, and the star show only once it has been built.
    bool TryStartScheduledEvent(EPark park, int hour, int minute, const ScheduledParkEvent*& scheduledEvent) const;

    /// Empty for a park without a schedule.
    const std::vector<ScheduledParkEvent>& GetScheduledEvents(EPark park) const;
    void GetOpenAndCloseHour(int& openHour, int& closeHour) const;
    /// Zeros when the day has no such event.
    std::pair<int, int> GetStaticEventStartHourAndMinute(EStaticEvent kind) const;

    /// Real seconds in a game hour.
    float _pGameTimeHour() const { return _gameTimeHour; }
    const std::vector<ParkSchedule>& _pParkSchedules() const { return _parkSchedules; }

private:
    float _gameTimeHour = 30;
    std::vector<StaticParkEvent> _staticEvents;
    std::vector<ParkSchedule> _parkSchedules;
};

} // namespace Velmor
