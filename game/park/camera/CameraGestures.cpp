/*
 * Turns touch and mouse input into camera movement by shifting `_cameraTracker`. A press stores
 * the ground point under the pointer, holding it moves the tracker by how far that point has
 * slipped, and a release ends the drag and delays park taps. Two fingers zoom instead, and
 * `_isZooming` then keeps touch drags off.
 */
#include "game/park/camera/CameraController.h"

#include "game/park/camera/InteractionManager.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/ParkCover.h"
#include "platform/input/Input.h"

namespace Velmor {

bool CameraController::IsInputBlocked()
{
    // A park loaded without its screens has no HUD to be in front of.
    if (!ScreenHud::_pInstance())
        return _isCameraBlocked || ParkCover::IsParkCovered();
    return _isCameraBlocked || !ParkCover::IsPlayerFree();
}

void CameraController::UpdateLastPointerPosition()
{
    MouseDown(Input::TouchCount() == 1 ? Input::TouchAt(0).position : Input::MousePosition());
}

void CameraController::UpdateTouchInput()
{
    // The finger left over from a pinch must not drag: its stored ground point is stale and the
    // camera would jump.
    if (Input::TouchCount() != 1 || _isZooming)
        return UpdateZoom();

    const Touch touch = Input::TouchAt(0);
    if (touch.phase == TouchPhase::Began)
        MouseDown(touch.position);
    else if (touch.phase == TouchPhase::Moved)
        UpdateCameraDrag(touch.position);
    else if (touch.HasLifted())
        MouseUp();
}

void CameraController::UpdateMouseInput()
{
    if (Input::WasMousePressed())
        MouseDown(Input::MousePosition());
    else if (Input::IsMouseHeld())
        UpdateCameraDrag(Input::MousePosition());
    else if (Input::WasMouseReleased())
        MouseUp();
    UpdateZoom();
}

Vec3 CameraController::MouseToGroundPlane(Vec2 screenPoint) const
{
    if (!_camera)
        return Math::Zero;
    const Ray ray = _camera->ScreenRay(screenPoint);
    // Solves origin.y + t * direction.y = 0: from height 10 with a direction.y of -0.5, t is 20. A
    // level or rising ray gives zero.
    return ray.direction.y < 0 ? ray.PointAt(-ray.origin.y / ray.direction.y) : Math::Zero;
}

void CameraController::MouseDown(Vec2 screenPoint)
{
    _mouseDownPosition = _lastMouseGroundPlanePosition = MouseToGroundPlane(screenPoint);
}

void CameraController::UpdateCameraDrag(Vec2 screenPoint)
{
    const Vec3 hit = MouseToGroundPlane(screenPoint);
    _cameraTracker->SetPosition(_cameraTracker->Position() + _dragSensitivity * (_lastMouseGroundPlanePosition - hit));
    // The length is squared, so a threshold of 4 means 2 units on the ground.
    _isDragging = Math::SqrLength(_mouseDownPosition - hit) >= _dragThreshold;
    _lastMouseGroundPlanePosition = hit;
}

void CameraController::MouseUp()
{
    // Only a real drag delays taps; without the delay the same lift could also tap the park.
    if (std::exchange(_isDragging, false))
        InteractionManager::DelayInteraction();
}

void CameraController::UpdateZoom()
{
    // A pinch stays one until every finger has left the screen.
    if (Input::TouchCount() == 0)
        _isZooming = false;
    if (Input::TouchCount() != 2)
        return;

    _isZooming = true;
    const Touch first = Input::TouchAt(0);
    const Touch second = Input::TouchAt(1);
    const float before = Math::Distance(first.position - first.delta, second.position - second.delta);
    // Fingers going from 100 to 120 apart give -20 times the speed, which moves the tracker
    // forward along the view.
    const float zoomAmount = (before - Math::Distance(first.position, second.position)) * _zoomSpeed;
    if (zoomAmount != 0)
        _cameraTracker->SetPosition(_cameraTracker->Position() - _camera->Owner().Forward() * zoomAmount);
}

} // namespace Velmor
