#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// Keeps its object parallel to the screen. An upright one, such as a board on a post, only turns about the vertical
/// to the camera's heading, so that no camera sees its edge or its back.
class LookAtCamera : public Component {
public:
    static void Describe(Type<LookAtCamera>& type);

    /// One turn of any object; nothing without a main camera.
    static void Face(SceneObject& object);
    static void FaceUpright(SceneObject& object);

private:
    void Tick() override { _upright ? FaceUpright(Owner()) : Face(Owner()); }

    bool _upright = false;
};

} // namespace Velmor
