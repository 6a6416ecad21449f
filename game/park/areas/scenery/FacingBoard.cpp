#include "game/park/areas/scenery/FacingBoard.h"

#include "platform/render/Camera.h"

namespace Velmor {
namespace {

/// A camera that looks almost straight down has no heading to turn to.
constexpr float LEAST_HEADING = 0.05f;
/// Smaller turns are left alone, so that a still view leaves the poster still.
constexpr float LEAST_TURN_DEGREES = 0.01f;

} // namespace

void FacingBoard::Tick()
{
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 ahead = camera->Owner().Forward();
    const Vec3 heading(ahead.x, 0, ahead.z);
    if (Math::Length(heading) < LEAST_HEADING)
        return;
    const Quat facing = Math::LookRotation(heading);
    if (Math::Angle(Owner().Rotation(), facing) > LEAST_TURN_DEGREES)
        Owner().SetRotation(facing);
}

} // namespace Velmor
