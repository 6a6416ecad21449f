/*
 * Locks buttons and shows their spinners while requests run. `OrbiqRequestButton` counts
 * overlapping requests and derives the display from the count, while `OrbiqRequestButtons` is told
 * the state outright and applies it to both orientations. Both end in `ShowRequest`.
 */
#include "campaign/presentation/widgets/OrbiqRequestButton.h"

#include "campaign/presentation/Presentation.h"

namespace VantrixOrbiqSDK {
namespace {

void ShowRequest(Handle<Button> button, Handle<SceneObject> spinner, bool isOngoing)
{
    if (button)
        button->SetInteractable(!isOngoing);
    SetActive(spinner, isOngoing);
}

} // namespace

void OrbiqRequestButton::Describe(Type<OrbiqRequestButton>& type)
{
    type.Field("_button", &OrbiqRequestButton::_button);
    type.Field("_spinner", &OrbiqRequestButton::_spinner);
}

void OrbiqRequestButton::StartRequest()
{
    if (++_ongoingRequestCount > 0)
        SetOngoingRequestUIEnabled(true);
}

void OrbiqRequestButton::EndRequest()
{
    // After two starts, the first end leaves the count at 1 and the button locked; the second
    // brings it to 0 and unlocks it. Each start therefore needs exactly one end, on failure too.
    if (--_ongoingRequestCount <= 0)
        SetOngoingRequestUIEnabled(false);
}

void OrbiqRequestButton::SetOngoingRequestUIEnabled(bool enabled)
{
    ShowRequest(_button, _spinner, enabled);
}

void OrbiqRequestButtons::Describe(Type<OrbiqRequestButtons>& type)
{
    type.Field("_landscapeButton", &OrbiqRequestButtons::_landscapeButton);
    type.Field("_landscapeSpinner", &OrbiqRequestButtons::_landscapeSpinner);
    type.Field("_portraitButton", &OrbiqRequestButtons::_portraitButton);
    type.Field("_portraitSpinner", &OrbiqRequestButtons::_portraitSpinner);
}

void OrbiqRequestButtons::SetOngoingRequestUIEnabled(bool enabled)
{
    // Remembered so that `Enabled` can apply the same state again.
    _ongoingRequestUIEnabled = enabled;
    ShowRequest(_landscapeButton, _landscapeSpinner, enabled);
    ShowRequest(_portraitButton, _portraitSpinner, enabled);
}

} // namespace VantrixOrbiqSDK
