/*
 * Lists the current park's scheduled events in a fixed set of rows, matching row and event by
 * index. Each show locks the rows first and then reveals those whose area is unlocked, so a row
 * never keeps an event from an earlier show.
 */
#include "game/ui/day/ScreenOverlayScheduleView.h"

#include "game/park/areas/Area.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/info/EventScheduleSlot.h"

namespace Velmor {

void ScreenOverlayScheduleView::Describe(Type<ScreenOverlayScheduleView>& type)
{
    type.Base<ScreenBase>();
    type.Field("_slots", &ScreenOverlayScheduleView::_slots);
    type.Method("OnBtnClose", &ScreenOverlayScheduleView::OnBtnClose);
}

void ScreenOverlayScheduleView::OnRegisterScreen()
{
    ScreenBaseT::OnRegisterScreen();
    for (const Handle<EventScheduleSlot>& slot : _slots) {
        ParkManager::_OnScheduleEventStart.AddOnce(slot.Get(), &EventScheduleSlot::OnEventEnd);
        ParkManager::_OnParkOpen.AddOnce(slot.Get(), &EventScheduleSlot::OnParkOpen);
    }
}

void ScreenOverlayScheduleView::OnShowScreen()
{
    ScreenBaseT::OnShowScreen();
    const std::vector<ScheduledParkEvent>& events = ParkManager::GetScheduledEvents(GameController::_pCurrentPark());
    // With five rows and three events, rows 0 to 2 are shown and rows 3 and 4 are hidden. Entries
    // in _slots must not be null.
    for (size_t i = 0; i < _slots.size(); ++i) {
        // The parks share these rows, and one that has no event to reveal would promise one.
        Widgets::Show(_slots[i], i < events.size());
        _slots[i]->LockEvent();
        if (i >= events.size() || !events[i]._area)
            continue;
        if (const Handle<Area> area = ParkManager::GetArea(events[i]._area->ID); area && area->_pIsUnlocked())
            _slots[i]->Configure(events[i]);
    }
}

} // namespace Velmor
