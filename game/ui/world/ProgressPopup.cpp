/*
 * Shows a bar while its owner wants it and no point-of-interest camera is on. Show and Remove act
 * only on a change of the owner's wish, while SetActive remembers the last request so that it can
 * be applied again when the camera is toggled. Closing time and the park's closing remove the bar
 * if the content asks for that.
 */
#include "game/ui/world/ProgressPopup.h"

#include "game/park/areas/Area.h"
#include "game/park/hub/ParkManager.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/world/LookAtCamera.h"

namespace Velmor {

void ProgressPopup::Describe(Type<ProgressPopup>& type)
{
    type.Field("_removeOnParkClosing", &ProgressPopup::_removeOnParkClosing);
    type.Field("fillRenderer", &ProgressPopup::fillRenderer);
    type.Field("_bar", &ProgressPopup::_bar);
}

void ProgressPopup::Created()
{
    // Repeating the last request brings the bar back when the camera goes off, but only if it was
    // still wanted.
    Area::_OnAnyTogglePOICamera.Add(this, [this](bool isOn) {
        _isAnyPOICameraActive = isOn;
        SetActive(_hasActiveRequest);
    });
    ParkManager::_OnStaticEventStart.Add(this, [this](const StaticParkEvent& event) {
        if (_removeOnParkClosing &&
            (event._event == EStaticEvent::CLOSING_TIME || event._event == EStaticEvent::PARK_CLOSE))
            Remove();
    });
    // Its owner may have asked for it while the area was still locked.
    SetActive(_isShowing);
}

void ProgressPopup::Tick()
{
    if (_isShowing)
        LookAtCamera::Face(Owner());
}

void ProgressPopup::Show()
{
    if (!std::exchange(_isShowing, true))
        SetActive(true);
}

void ProgressPopup::Remove()
{
    // A bar that is not showing keeps its fill, as the emptying comes after this check.
    if (!std::exchange(_isShowing, false))
        return;
    UpdateProgress(0);
    SetActive(false);
}

void ProgressPopup::UpdateProgress(float value)
{
    if (fillRenderer)
        fillRenderer->SetFill(value);
}

void ProgressPopup::SetActive(bool isActive)
{
    _hasActiveRequest = isActive;
    Widgets::Show(_bar, isActive && !_isAnyPOICameraActive);
}

} // namespace Velmor
