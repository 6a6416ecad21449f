#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Keeps its object parallel to the screen.
class LookAtCamera : public Component {
public:
    /// One turn of any object; nothing without a main camera.
    static void Face(SceneObject& object);

private:
    void Tick() override { Face(Owner()); }
};

} // namespace Velmor
