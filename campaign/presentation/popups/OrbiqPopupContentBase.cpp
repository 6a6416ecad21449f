/*
 * Logs the release of a popup's content and passes the content's events on to the event stream,
 * where the subclass decides what each event says.
 */
#include "campaign/presentation/popups/OrbiqPopupContentBase.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/events/OrbiqEvents.h"

namespace VantrixOrbiqSDK {

void OrbiqPopupContentBase::Describe(Type<OrbiqPopupContentBase>& type)
{
    type.Field("LogFlags", &OrbiqPopupContentBase::LogFlags);
}

void OrbiqPopupContentBase::Release()
{
    Log(OrbiqPopupContentBaseLogFlags::Release);
    SendReleaseEvent();
}

void OrbiqPopupContentBase::Log(OrbiqPopupContentBaseLogFlags step) const
{
    LogUtils::ConditionalLog(LogFlags, step, LogColor, LogTag(), EnumName(step));
}

void OrbiqPopupContentBase::Send(std::optional<OrbiqEvent> event)
{
    // A subclass that returns no event from its create method opts out, and nothing is sent.
    if (event)
        OrbiqEvents::SendEvent(std::move(*event));
}

} // namespace VantrixOrbiqSDK
