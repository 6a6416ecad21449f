/*
 * Turns a press of the layout's button into an event and then a call to the listeners that code
 * has added.
 */
#include "campaign/presentation/widgets/OrbiqButton.h"

#include "campaign/client/events/OrbiqEvent.h"
#include "campaign/client/events/OrbiqEvents.h"

namespace VantrixOrbiqSDK {

void OrbiqButton::Describe(Type<OrbiqButton>& type)
{
    type.Field("_onButtonPressed", &OrbiqButton::_onButtonPressed);
    type.Method("OnButtonPressed", &OrbiqButton::OnButtonPressed);
}

void OrbiqButton::OnButtonPressed()
{
    // Sent first, because a listener may go on to hide the view that this button belongs to.
    OrbiqEvents::SendEvent(OrbiqEvent::PressButtonEvent(&Owner()));
    _onButtonPressed.Raise();
}

void SetupButton(Handle<OrbiqButton> button, Callback<> onClick)
{
    if (!button)
        return;
    // Without this, setting up the same button twice would run both callbacks on one press.
    button->onClick().Clear();
    button->onClick().Add(std::move(onClick));
}

} // namespace VantrixOrbiqSDK
