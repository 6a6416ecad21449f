#include "engine/ui/input/SimulateButtonPress.h"

#include "engine/ui/input/OverridableInput.h"

namespace BrellowEngine {

void SimulateButtonPress::SimulateButtonPressSuccess(Handle<Button> button)
{
    button->OnClick.Raise();
}

void SimulateButtonPress::SimulateButtonPressAttempt(Handle<Button> button)
{
    const Handle<OverridableInput> input = OverridableInput::_pInstance();
    if (!input) {
        Log::Error("[SimulateButtonPress] Cannot simulate button press without OverridableInput");
        return;
    }

    const Vec2 centre = button->GetBox().ScreenRect().Center();
    const auto lift = [input, centre](int) {
        input->_pGetTouchCountOverride = {};
        input->_pGetTouchOverride = {};
        return Touch{.finger = 1, .position = centre, .phase = TouchPhase::Ended};
    };
    input->_pGetTouchCountOverride = [] { return 1; };
    input->_pGetTouchOverride = [input, centre, lift](int) {
        input->_pGetTouchOverride = lift;
        return Touch{.finger = 1, .position = centre, .phase = TouchPhase::Began};
    };
}

} // namespace BrellowEngine
