#include "game/ui/world/LookAtCamera.h"

#include "platform/render/Camera.h"

namespace Velmor {
namespace {

/// A camera that looks almost straight down has no heading to turn to.
constexpr float LEAST_HEADING = 0.05f;
/// Smaller turns are left alone, so that a still view leaves a board, and the shadow baked under it, still.
constexpr float LEAST_TURN_DEGREES = 0.01f;

} // namespace

void LookAtCamera::Describe(Type<LookAtCamera>& type)
{
    type.Field("_upright", &LookAtCamera::_upright);
}

void LookAtCamera::Face(SceneObject& object)
{
    if (const Handle<Camera> camera = Camera::Main())
        object.SetRotation(camera->Owner().Rotation());
}

void LookAtCamera::FaceUpright(SceneObject& object)
{
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 ahead = camera->Owner().Forward();
    const Vec3 heading(ahead.x, 0, ahead.z);
    if (Math::Length(heading) < LEAST_HEADING)
        return;
    const Quat facing = Math::LookRotation(heading);
    if (Math::Angle(object.Rotation(), facing) > LEAST_TURN_DEGREES)
        object.SetRotation(facing);
}

} // namespace Velmor
