/*
 * Shows the time and title of one scheduled show, and takes the player to its area when tapped.
 * Configure keeps a copy of the show in _schedule; LockEvent empties it, which also turns OnClick
 * and OnEventEnd into no-ops.
 */
#include "game/ui/screens/info/EventScheduleSlot.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/Cutscene.h"
#include "game/park/hub/ParkManager.h"
#include "game/ui/day/ScreenOverlayScheduleView.h"
#include "game/ui/screens/WidgetText.h"

namespace Velmor {

void EventScheduleSlot::Describe(Type<EventScheduleSlot>& type)
{
    type.Field("_textTime", &EventScheduleSlot::_textTime);
    type.Field("_textEventName", &EventScheduleSlot::_textEventName);
    type.Field("_goTick", &EventScheduleSlot::_goTick);
    type.Method("OnClick", &EventScheduleSlot::OnClick);
}

void EventScheduleSlot::Configure(const ScheduledParkEvent& schedule)
{
    _schedule = schedule;
    // Minutes are padded to two digits and hours are not: 9 and 5 give "9:05".
    Widgets::SetText(_textTime, fmt::format("{}:{:02}", schedule._hourStart, schedule._minsStart));
    Widgets::SetText(_textEventName, schedule.GetTitle());
    // Only the hour counts, so a show at 14:30 is ticked once the hour is 14.
    Widgets::Show(_goTick, ParkManager::GetHour() >= schedule._hourStart);
}

void EventScheduleSlot::LockEvent()
{
    _schedule.reset();
    Widgets::SetText(_textTime, "");
    Widgets::SetText(_textEventName, "???");
    Widgets::Show(_goTick, false);
}

void EventScheduleSlot::OnEventEnd(const ScheduledParkEvent& parkEvent)
{
    // Shows are told apart by their starting hour alone.
    if (_schedule && _schedule->_hourStart == parkEvent._hourStart)
        CompleteEvent();
}

void EventScheduleSlot::OnClick()
{
    // A locked row, a show without an area and an area the park does not have all end up as null
    // here.
    const Handle<Area> area = _schedule && _schedule->_area ? ParkManager::GetArea(_schedule->_area->ID) : nullptr;
    if (!area || Cutscene::_pIsAnyCutscenePlaying())
        return;
    ScreenHelper::EndScreenFlow(ScreenOverlayScheduleView::_pInstance());
    // The schedule also opens over an area's panel, which must let go of the camera first.
    InteractionManager::ForceEndInteraction();
    InteractionManager::ForceInteractablePress(area, true);
}

} // namespace Velmor
