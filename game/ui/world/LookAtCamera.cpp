#include "game/ui/world/LookAtCamera.h"

#include "platform/render/Camera.h"

namespace Velmor {

void LookAtCamera::Face(SceneObject& object)
{
    if (const Handle<Camera> camera = Camera::Main())
        object.SetRotation(camera->Owner().Rotation());
}

} // namespace Velmor
