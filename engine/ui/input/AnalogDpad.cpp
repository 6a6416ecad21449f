#include "engine/ui/input/AnalogDpad.h"

#include "platform/input/Input.h"

namespace BrellowEngine {

void AnalogDpad::OnUpdate()
{
    const float horizontal = Input::Axis(_horzAxis);
    const float vertical = Input::Axis(_vertAxis);
    _wasPressedUp = std::exchange(_isPressedUp, vertical >= _pressValueThreshold);
    _wasPressedDown = std::exchange(_isPressedDown, vertical <= -_pressValueThreshold);
    _wasPressedLeft = std::exchange(_isPressedLeft, horizontal <= -_pressValueThreshold);
    _wasPressedRight = std::exchange(_isPressedRight, horizontal >= _pressValueThreshold);

    const auto report = [](bool is, bool was, const Event<>& onPressed, const Event<>& onReleased) {
        if (is != was)
            (is ? onPressed : onReleased).Raise();
    };
    report(_isPressedUp, _wasPressedUp, _pOnJustPressedUp, _pOnJustReleasedUp);
    report(_isPressedDown, _wasPressedDown, _pOnJustPressedDown, _pOnJustReleasedDown);
    report(_isPressedLeft, _wasPressedLeft, _pOnJustPressedLeft, _pOnJustReleasedLeft);
    report(_isPressedRight, _wasPressedRight, _pOnJustPressedRight, _pOnJustReleasedRight);
}

} // namespace BrellowEngine
