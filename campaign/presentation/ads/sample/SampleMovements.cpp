/*
 * Moves or turns objects of the sample scene by drags, keys, an on-screen stick or time. Plain
 * drags act at once in their handler, while the keys and the stick give a velocity that Tick
 * applies through MoveAlongOwnAxes, scaled by the frame's length. The stick's handlers leave their
 * result in Direction, which Tick goes on using until it changes.
 */
#include "campaign/presentation/ads/sample/SampleMovements.h"

#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Box.h"
#include "platform/ui/Canvas.h"

namespace VantrixOrbiqSDK {
namespace {

/// How far the stick is pushed at full speed, in canvas units.
constexpr float StickReach = 140;
constexpr float HeightWithoutCanvas = 1600;
constexpr float SteepestPitch = 90;
constexpr Vec3 CubeDegreesPerSecond{0, 90, 60};

// Pixels for each canvas unit. Without a canvas the screen counts as 1600 units high, so 800
// pixels give 0.5.
float GetScreenScale(const SceneObject& object)
{
    const Handle<Canvas> canvas = Canvas::RootOf(object);
    return canvas ? canvas->ScaleFactor() : Screen::Size().y / HeightWithoutCanvas;
}

void MoveAlongOwnAxes(Handle<SceneObject> target, Vec3 velocity)
{
    if (target)
        target->SetPosition(target->Position() + target->Rotation() * velocity * Clock::DeltaTime());
}

} // namespace

void InGameAdSampleDragMovement::Describe(Type<InGameAdSampleDragMovement>& type)
{
    type.Field("_camera", &InGameAdSampleDragMovement::_camera);
    type.Field("_speed", &InGameAdSampleDragMovement::_speed);
}

void InGameAdSampleDragMovement::OnDrag(const PointerEvent& event)
{
    SceneObject& camera = _camera->Owner();
    // Dividing by the height on both axes keeps the shift the same at any resolution: at a speed
    // of 5, a drag of 108 pixels on a screen 1080 high moves the camera 0.5 units the other way.
    camera.SetPosition(camera.Position() - Vec3(event.delta / Screen::Size().y * _speed, 0));
}

void InGameAdSampleInputAxisMovement::Describe(Type<InGameAdSampleInputAxisMovement>& type)
{
    type.Field("Target", &InGameAdSampleInputAxisMovement::Target);
    type.Field("Speed", &InGameAdSampleInputAxisMovement::Speed);
}

void InGameAdSampleInputAxisMovement::Tick()
{
    MoveAlongOwnAxes(Target,
                     Vec3(Input::Axis("Horizontal"), Input::Axis("Vertical2"), Input::Axis("Vertical")) * Speed);
}

void InGameAdSampleMovement::Describe(Type<InGameAdSampleMovement>& type)
{
    type.Field("Target", &InGameAdSampleMovement::Target);
    type.Field("Speed", &InGameAdSampleMovement::Speed);
    type.Field("DirectionX", &InGameAdSampleMovement::DirectionX);
    type.Field("DirectionY", &InGameAdSampleMovement::DirectionY);
    type.Field("Direction", &InGameAdSampleMovement::Direction);
    type.Field("JoystickCircle", &InGameAdSampleMovement::JoystickCircle);
    type.Field("JoystickArrows", &InGameAdSampleMovement::JoystickArrows);
    type.Method("SetDirectionX", &InGameAdSampleMovement::SetDirectionX);
    type.Method("SetDirectionY", &InGameAdSampleMovement::SetDirectionY);
}

void InGameAdSampleMovement::Tick()
{
    MoveAlongOwnAxes(Target, (DirectionX * Direction.x + DirectionY * Direction.y) * Speed);
}

void InGameAdSampleMovement::OnPointerDown(const PointerEvent& event)
{
    _pointerDown = true;
    _pointerDownPos = _pointerLastPos = event.position;
    UpdateJoystick();
}

void InGameAdSampleMovement::OnDrag(const PointerEvent& event)
{
    _pointerLastPos = event.position;
    // At a scale of 2, a pull of 140 pixels is 70 canvas units and gives 0.5; from 280 pixels on,
    // the length stays 1.
    if (_pointerDown)
        Direction = Math::ClampLength((_pointerLastPos - _pointerDownPos) / GetScreenScale(Owner()) / StickReach, 1);
    UpdateJoystick();
}

void InGameAdSampleMovement::OnPointerUp(const PointerEvent&)
{
    _pointerDown = false;
    Direction = {0, 0};
    UpdateJoystick();
}

void InGameAdSampleMovement::UpdateJoystick()
{
    if (JoystickArrows)
        JoystickArrows->SetActive(!_pointerDown);
    if (!JoystickCircle)
        return;

    const Handle<Canvas> canvas = Canvas::RootOf(Owner());
    // The circle follows the pointer itself, even beyond the reach that limits Direction.
    // Released, or without a canvas, it returns to its anchor, or to the stick's own position when
    // it has no box.
    if (_pointerDown && canvas)
        JoystickCircle->SetPosition(canvas->ScreenToWorld(_pointerLastPos).value_or(Owner().Position()));
    else if (const auto box = JoystickCircle->GetComponent<Box>())
        box->SetAnchoredPosition({0, 0});
    else
        JoystickCircle->SetPosition(Owner().Position());
}

void InGameAdSampleTouchRotation::Describe(Type<InGameAdSampleTouchRotation>& type)
{
    type.Field("Target", &InGameAdSampleTouchRotation::Target);
    type.Field("Speed", &InGameAdSampleTouchRotation::Speed);
}

void InGameAdSampleTouchRotation::OnDrag(const PointerEvent& event)
{
    if (!Target)
        return;
    const Vec2 turn = event.delta * Speed / GetScreenScale(Owner());
    const Vec3 angles = Math::ToEuler(Target->Rotation());
    // DeltaAngle turns 350 into -10, so that the clamp sees a signed pitch: with a `turn.y` of 10
    // the result is -20 and not 90.
    const float pitch = std::clamp(Math::DeltaAngle(0, angles.x) - turn.y, -SteepestPitch, SteepestPitch);
    Target->SetRotation(Math::Euler(pitch, angles.y + turn.x, 0));
}

void InGameAdSampleSpinningCube::Tick()
{
    // The angles are kept here instead of being read back from the rotation, and wrapped at 360 so
    // that they don't grow and lose precision.
    _angles = glm::mod(_angles + CubeDegreesPerSecond * Clock::DeltaTime(), 360.f);
    Owner().SetLocalRotation(Math::Euler(_angles));
}

} // namespace VantrixOrbiqSDK
