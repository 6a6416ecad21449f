/*
 * Tracks whether a control is pressed or locked and passes the matching shade to the graphic on
 * its object. Changes of state go through `RefreshShade`, where locked wins over pressed.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"

namespace Platform {

void Control::Describe(Type<Control>& type)
{
    type.Field("interactable", &Control::_interactable);
    type.Field("pressedShade", &Control::_pressedShade);
    type.Field("lockedShade", &Control::_lockedShade);
    type.Method("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool interactable)
{
    if (interactable == _interactable)
        return;
    _interactable = interactable;
    // Drops a press under way, so that unlocking does not bring back the pressed shade.
    _isPressed = false;
    RefreshShade();
}

bool Control::AcceptsInput() const
{
    // A disabled group does not block, but one enabled, locked group anywhere above is enough to
    // refuse input.
    return _interactable && IsActiveAndEnabled() &&
           std::ranges::none_of(Owner().GetComponentsInParents<Group>(),
                                [](Handle<Group> group) { return group->IsEnabled() && !group->IsInteractable(); });
}

void Control::OnPointerDown(const PointerEvent&)
{
    _isPressed = AcceptsInput();
    RefreshShade();
}

void Control::OnPointerUp(const PointerEvent&)
{
    _isPressed = false;
    RefreshShade();
}

void Control::RefreshShade()
{
    if (const Handle<Graphic> graphic = GetComponent<Graphic>())
        graphic->SetShade(!_interactable ? _lockedShade : _isPressed ? _pressedShade : Color::White);
}

} // namespace Platform
