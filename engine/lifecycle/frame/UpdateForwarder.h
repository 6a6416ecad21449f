#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Gives a plain object a call each frame, across scenes. The owner creates and destroys the object that it sits on.
class UpdateForwarder : public Component {
public:
    Callback<> OnUpdateFunction;

private:
    void Created() override { Owner().KeepAcrossScenes(); }

    void Tick() override
    {
        // The call may replace the function.
        const Callback<> onUpdate = OnUpdateFunction;
        onUpdate();
    }
};

} // namespace BrellowEngine
