/*
 * Passes on presses while the camera is still, and floats the money text up from its original
 * place.
 */
#include "game/ui/world/MoneyGeneratorPopup.h"

namespace Velmor {

void MoneyGeneratorPopup::Describe(Type<MoneyGeneratorPopup>& type)
{
    type.Base<MoneyPopup>();
    type.Method("OnPressed", &MoneyGeneratorPopup::OnPressed);
}

void MoneyGeneratorPopup::Created()
{
    // Kept in local space, so that the text starts at the right spot wherever the popup has moved
    // since.
    if (_content)
        _originalTextPosition = Owner().ToLocalPoint(_content->Position());
    MoneyPopup::Created();
}

void MoneyGeneratorPopup::OnPressed()
{
    if (!IsCameraBeingMoved())
        _OnPressed.Raise();
}

void MoneyGeneratorPopup::ShowMoneyText(double value)
{
    if (PlaceMoneyText(value, Owner().ToWorldPoint(_originalTextPosition)))
        FloatMoneyText(MOVE_DELAY);
}

} // namespace Velmor
