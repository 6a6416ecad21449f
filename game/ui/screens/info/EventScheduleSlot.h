#pragma once

#include "game/park/data/TimeData.h"
#include "game/ui/screens/WidgetShowing.h"

namespace Velmor {

/// One show of the day's schedule. It is ticked from its starting hour on, and a tap goes to its area.
class EventScheduleSlot : public Component {
public:
    static void Describe(Type<EventScheduleSlot>& type);

    void Configure(const ScheduledParkEvent& schedule);
    /// Empties the row, for a show whose area is still locked.
    void LockEvent();
    void CompleteEvent() { Widgets::Show(_goTick, true); }
    void OnClick();

    // The schedule subscribes these to the start of any show, and to the park's opening.
    void OnEventEnd(const ScheduledParkEvent& parkEvent);
    void OnParkOpen() { Widgets::Show(_goTick, false); }

private:
    Handle<Label> _textTime;
    Handle<Label> _textEventName;
    Handle<SceneObject> _goTick;

    std::optional<ScheduledParkEvent> _schedule;
};

} // namespace Velmor
