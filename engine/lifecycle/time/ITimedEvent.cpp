/*
 * Passes the default count-down calls of an owner on to the static TimedEventController, so an
 * implementer that overrides nothing but the id shares the one saved set of events.
 */
#include "engine/lifecycle/time/ITimedEvent.h"

#include "engine/lifecycle/time/TimedEventController.h"

namespace BrellowEngine {

void ITimedEvent::StartTimedEvent(const ITimedEvent* timedEvent, double duration)
{
    TimedEventController::StartEvent(timedEvent, duration);
}

void ITimedEvent::RegisterTimedEvent(const ITimedEvent* timedEvent, Callback<> onComplete)
{
    TimedEventController::RegisterTimedEvent(timedEvent, std::move(onComplete));
}

void ITimedEvent::UnRegisterTimedEvent(const ITimedEvent* timedEvent)
{
    TimedEventController::UnRegisterTimedEvent(timedEvent);
}

} // namespace BrellowEngine
