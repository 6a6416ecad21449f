#pragma once

#include "game/Prelude.h"
#include "platform/input/Input.h"

namespace Velmor {

/// A place to try something out on the press of a key.
class Test : public Component {
    void Tick() override
    {
        std::ignore = Input::WasKeyPressed(Key::Space);
        std::ignore = Input::WasKeyPressed(Key::Enter);
    }
};

} // namespace Velmor
