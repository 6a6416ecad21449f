/*
 * Small controls for the sample scenes: two show or hide an object, one prints the SDK version,
 * and one clears the seen items. The show/hide controls drop the listeners their widget already
 * has when they are created, then add their own, so they take over its event.
 */
#include "campaign/samples/SampleControls.h"

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/client/seen/OrbiqSeenItems.h"
#include "campaign/presentation/Presentation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace VantrixOrbiqSDK {

void SampleOrbiqShowHideButton::Describe(Type<SampleOrbiqShowHideButton>& type)
{
    type.Field("Target", &SampleOrbiqShowHideButton::Target);
}

void SampleOrbiqShowHideButton::Created()
{
    const Handle<Button> button = GetComponent<Button>();
    button->OnClick.Clear();
    button->OnClick.Add(this, &SampleOrbiqShowHideButton::ToggleShowHide);
}

// Flips the target's actual state instead of a stored flag, so it stays correct when other code
// shows or hides the target.
void SampleOrbiqShowHideButton::ToggleShowHide()
{
    if (Target)
        Target->SetActive(!Target->IsActive());
}

void SampleOrbiqShowHideToggle::Describe(Type<SampleOrbiqShowHideToggle>& type)
{
    type.Field("Target", &SampleOrbiqShowHideToggle::Target);
    type.Field("_toggle", &SampleOrbiqShowHideToggle::_toggle);
}

void SampleOrbiqShowHideToggle::Created()
{
    _toggle->OnChanged.Clear();
    // Applied once by hand, so the target matches the toggle before its first change.
    SetShow(_toggle->IsOn());
    _toggle->OnChanged.Add(this, &SampleOrbiqShowHideToggle::SetShow);
}

void SampleOrbiqShowHideToggle::SetShow(bool show)
{
    SetActive(Target, show);
}

void SampleOrbiqVersionText::Describe(Type<SampleOrbiqVersionText>& type)
{
    type.Field("_text", &SampleOrbiqVersionText::_text);
}

void SampleOrbiqVersionText::Created()
{
    SetText(_text, OrbiqConnect::Version);
}

void SampleSeenItemsReset::Describe(Type<SampleSeenItemsReset>& type)
{
    type.Method("ResetSeenItems", &SampleSeenItemsReset::ResetSeenItems);
}

void SampleSeenItemsReset::ResetSeenItems()
{
    OrbiqSeenItems::ClearAndSaveToDisk();
}

} // namespace VantrixOrbiqSDK
