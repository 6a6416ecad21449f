#pragma once

#include "engine/core/Prelude.h"
#include "platform/ui/Button.h"

namespace BrellowEngine {

class SimulateButtonPress {
public:
    /// Runs its listeners, whatever its state.
    static void SimulateButtonPressSuccess(Handle<Button> button);
    /// Taps its centre over the next two frames, so whatever covers it gets the tap instead.
    static void SimulateButtonPressAttempt(Handle<Button> button);
};

} // namespace BrellowEngine
