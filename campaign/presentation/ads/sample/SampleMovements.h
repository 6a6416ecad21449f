#pragma once

#include "campaign/client/Prelude.h"
#include "platform/render/Camera.h"
#include "platform/ui/Pointer.h"

/// The ways to move about the sample scene, and so to bring its ads into and out of view.
namespace VantrixOrbiqSDK {

/// Slides the camera against a drag over its box.
class InGameAdSampleDragMovement : public Component, public IDragHandler {
public:
    static void Describe(Type<InGameAdSampleDragMovement>& type);

    void OnDrag(const PointerEvent& event) override;

private:
    Handle<Camera> _camera;
    /// World units for each screen height.
    float _speed = 5;
};

/// Flies the target by the keys.
class InGameAdSampleInputAxisMovement : public Component {
public:
    static void Describe(Type<InGameAdSampleInputAxisMovement>& type);

    Handle<SceneObject> Target;
    float Speed = 1;

private:
    void Tick() override;
};

/// A stick on the screen, which steers the target along two of its own axes.
class InGameAdSampleMovement : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Type<InGameAdSampleMovement>& type);

    void SetDirectionX(float directionX) { Direction.x = directionX; }
    void SetDirectionY(float directionY) { Direction.y = directionY; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Handle<SceneObject> Target;
    float Speed = 1;
    Vec3 DirectionX{1, 0, 0};
    Vec3 DirectionY{0, 0, 1};
    Vec2 Direction;
    Handle<SceneObject> JoystickCircle;
    Handle<SceneObject> JoystickArrows;

private:
    void Tick() override;
    void UpdateJoystick();

    bool _pointerDown = false;
    Vec2 _pointerDownPos;
    Vec2 _pointerLastPos;
};

/// Turns the target with a drag over its box.
class InGameAdSampleTouchRotation : public Component, public IDragHandler {
public:
    static void Describe(Type<InGameAdSampleTouchRotation>& type);

    void OnDrag(const PointerEvent& event) override;

    Handle<SceneObject> Target;
    /// Degrees for each canvas unit.
    float Speed = 0.1f;
};

class InGameAdSampleSpinningCube : public Component {
private:
    void Started() override { _angles = Math::ToEuler(Owner().LocalRotation()); }
    void Tick() override;

    Vec3 _angles;
};

} // namespace VantrixOrbiqSDK
