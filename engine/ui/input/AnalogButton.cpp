#include "engine/ui/input/AnalogButton.h"

namespace BrellowEngine {

void AnalogButtonParams::Describe(Type<AnalogButtonParams>& type)
{
    type.Field("_downTime", &AnalogButtonParams::_downTime);
    type.Field("_downCurve", &AnalogButtonParams::_downCurve);
    type.Field("_upTime", &AnalogButtonParams::_upTime);
    type.Field("_upCurve", &AnalogButtonParams::_upCurve);
}

void AnalogButtonCore::SetFullyUp()
{
    _buttonDown = false;
    _currTime = 0;
}

void AnalogButtonCore::Update(bool buttonDown, float dt)
{
    _buttonDown = buttonDown;
    const float seconds = buttonDown ? _params._pDownTime() : _params._pUpTime();
    _currTime = Math::MoveTowards(_currTime, buttonDown ? 1.f : 0.f, seconds > 0 ? dt / seconds : 1);
}

void AnalogButton::Describe(Type<AnalogButton>& type)
{
    type.Field("_params", &AnalogButton::_params);
    type.Field("_oppositeButton", &AnalogButton::_oppositeButton);
    type.Field("_isToggle", &AnalogButton::_isToggle);
    type.Method("OnPressed", &AnalogButton::OnPressed);
    type.Method("OnReleased", &AnalogButton::OnReleased);
}

void AnalogButton::Tick()
{
    if (_oppositeButton && _oppositeButton->_buttonDown && !_buttonDown)
        _core.SetFullyUp();
    _core.Update(_buttonDown, Clock::DeltaTime());
}

void AnalogButton::OnPressed()
{
    _buttonDown = !_isToggle || !_buttonDown;
    _core.Update(_buttonDown, 0);
}

void AnalogButton::OnReleased()
{
    if (_isToggle)
        return;
    _buttonDown = false;
    _core.Update(false, 0);
}

} // namespace BrellowEngine
