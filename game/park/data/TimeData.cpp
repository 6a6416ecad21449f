/*
 * Answers which event begins at a given hour and minute, and at what times the day's fixed moments
 * lie. Fixed moments come from one list for the whole game, shows from a list per park, which
 * TryStartScheduledEvent gets through GetScheduledEvents. Both TryStart methods hand out pointers
 * into this asset's own vectors. Nothing here remembers that an event was started, so asking again
 * for the same minute can give the same event again.
 */
#include "game/park/data/TimeData.h"

#include "engine/ui/localisation/TextKey.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/data/RecordText.h"
#include "game/park/hub/ParkManager.h"

namespace Velmor {

namespace {

// Holds a show back only when the star show's area is found and still locked. If ParkManager gives
// no such area the answer is false, and the show may start.
bool IsUnbuiltStarShow(const ScheduledParkEvent& show)
{
    if (!show._area || show._area->ID != GlobalDefines::STAR_SHOW_AREA_ID)
        return false;
    const Handle<Area> area = ParkManager::GetArea(GlobalDefines::STAR_SHOW_AREA_ID);
    return area && !area->_pIsUnlocked();
}

} // namespace

void StaticParkEvent::Describe(Type<StaticParkEvent>& type)
{
    type.Field("_event", &StaticParkEvent::_event);
    type.Field("_hour", &StaticParkEvent::_hour);
    type.Field("_mins", &StaticParkEvent::_mins);
    type.Field("_title", &StaticParkEvent::_title);
    type.Field("_titleNode", &StaticParkEvent::_titleNode).Mark(TextKey());
}

void ScheduledParkEvent::Describe(Type<ScheduledParkEvent>& type)
{
    type.Field("_area", &ScheduledParkEvent::_area);
    type.Field("_hourStart", &ScheduledParkEvent::_hourStart);
    type.Field("_minsStart", &ScheduledParkEvent::_minsStart);
    type.Field("_hourEnd", &ScheduledParkEvent::_hourEnd);
    type.Field("_minsEnd", &ScheduledParkEvent::_minsEnd);
    type.Field("_title", &ScheduledParkEvent::_title);
    type.Field("_titleNode", &ScheduledParkEvent::_titleNode).Mark(TextKey());
}

std::string ScheduledParkEvent::GetTitle() const
{
    return RecordText(_titleNode, _title);
}

void TimeData::ParkSchedule::Describe(Type<ParkSchedule>& type)
{
    type.Field("_park", &ParkSchedule::_park);
    type.Field("_scheduledEvents", &ParkSchedule::_scheduledEvents);
}

void TimeData::Describe(Type<TimeData>& type)
{
    type.Field("_gameTimeHour", &TimeData::_gameTimeHour);
    type.Field("_staticEvents", &TimeData::_staticEvents);
    type.Field("_parkSchedules", &TimeData::_parkSchedules);
}

// The minute must match exactly: an event set for 9:30 is found at 9:30 but not at 9:31, so a
// caller that skips a minute misses it. The out parameter is written either way, with null when
// nothing is due.
bool TimeData::TryStartStaticEvent(int hour, int minute, const StaticParkEvent*& staticEvent) const
{
    const auto due = std::ranges::find_if(
        _staticEvents, [&](const StaticParkEvent& event) { return event._hour == hour && event._mins == minute; });
    staticEvent = due != _staticEvents.end() ? &*due : nullptr;
    return staticEvent != nullptr;
}

bool TimeData::TryStartScheduledEvent(EPark park, int hour, int minute, const ScheduledParkEvent*& scheduledEvent) const
{
    const std::vector<ScheduledParkEvent>& shows = GetScheduledEvents(park);
    const auto due = std::ranges::find_if(
        shows, [&](const ScheduledParkEvent& show) { return show._hourStart == hour && show._minsStart == minute; });
    // The lock is tested after the search, so a star show that is held back does not give way to
    // another show listed later for the same minute. The end check has to come first, since the
    // next test dereferences the result.
    scheduledEvent = due != shows.end() && !IsUnbuiltStarShow(*due) ? &*due : nullptr;
    return scheduledEvent != nullptr;
}

const std::vector<ScheduledParkEvent>& TimeData::GetScheduledEvents(EPark park) const
{
    // The method returns a reference, so the empty list must outlive the call; one static list
    // serves every park that has no schedule.
    static const std::vector<ScheduledParkEvent> none;
    const auto schedule = std::ranges::find(_parkSchedules, park, &ParkSchedule::_park);
    return schedule != _parkSchedules.end() ? schedule->_scheduledEvents : none;
}

// Gives whole hours and leaves the minutes out: an opening at 9:30 comes back as 9. An hour stays
// 0 when its event is missing, and the last entry wins if a kind is listed twice.
void TimeData::GetOpenAndCloseHour(int& openHour, int& closeHour) const
{
    openHour = closeHour = 0;
    for (const StaticParkEvent& event : _staticEvents) {
        if (event._event == EStaticEvent::PARK_OPEN)
            openHour = event._hour;
        else if (event._event == EStaticEvent::PARK_CLOSE)
            closeHour = event._hour;
    }
}

// Takes the first entry of that kind. An event at midnight gives the same pair of zeros as a
// missing one.
std::pair<int, int> TimeData::GetStaticEventStartHourAndMinute(EStaticEvent kind) const
{
    const auto event = std::ranges::find(_staticEvents, kind, &StaticParkEvent::_event);
    return event != _staticEvents.end() ? std::pair(event->_hour, event->_mins) : std::pair(0, 0);
}

} // namespace Velmor
