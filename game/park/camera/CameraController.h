#pragma once

#include "engine/lifecycle/flow/ObjectKey.h"
#include "game/park/hub/ParkSingleton.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/render/Camera.h"

namespace Platform {
class CameraDirector;
class Collider;
} // namespace Platform

namespace BrellowEngine {
class BooleanStateRequests;
}

namespace Velmor {

class CameraPositionData;

/// The player's view of the park. The main virtual camera follows a tracker, which one finger drags over the ground
/// and two fingers push along the view. Every other view is a virtual camera that is brought in through here, so that
/// the live one has priority 1 and all the rest 0.
class CameraController : public ParkSingleton<CameraController> {
public:
    /// Who moves the tracker: the player, or a tween.
    enum class EState { NULL_, DRAGGING, TWEENING };

    static void Describe(Type<CameraController>& type);

    /// A cut happens at once; a blend begins after the delay, a frame at the least, and replaces a pending one.
    static void SetCameraPriority(Handle<VirtualCamera> camera, float delay = 0, bool isCut = false,
                                  Callback<> onComplete = {});
    /// Ignored during another shake.
    static void ShakeCamera(float intensity, float duration, float frequency);

    /// A block that is asked for while one stands is not recorded.
    static void BlockCamera(const ObjectKey& source, int priority = 0);
    static void UnBlockCamera(const ObjectKey& source, int priority = 0);
    static void ClearCameraBlockRequests();
    static void SetCameraBlockedState(bool isBlocked) { _isCameraBlocked = isBlocked; }

    static bool _pIsDragging() { return _isDragging; }
    static bool _pIsZooming() { return _isZooming; }
    static bool _pIsTweening() { return _state == EState::TWEENING; }
    static bool _pIsCameraBlocked() { return _isCameraBlocked; }
    static Handle<VirtualCamera> _pCurrentCamera();

    void TweenCameraTrackerPosition(Vec3 position, float duration, bool isLocalPosition, Callback<> onComplete = {});
    /// Cuts back to the opening view.
    void ResetCameraTrackerPosition();
    /// Blends back to the main camera, and takes touches again a second later.
    void ResetCamera();
    /// The stop of an area of this park, in the space of the tracker's parent; false when it has none.
    bool TryGetCameraPosition(std::string_view areaId, Vec3& position) const;
    /// Takes the tracker to the stop of an area of this park; false when it has none.
    bool TweenToArea(std::string_view areaId, float duration);

    Handle<Camera> _pCamera() const { return _camera ? _camera : Camera::Main(); }
    Vec3 _pCameraTrackerPosition() const { return _cameraTracker->Position(); }
    void _pCameraTrackerPosition(Vec3 position) { _cameraTracker->SetPosition(position); }

    /// The same input by mouse alone, for a host that makes no touches of it.
    void UpdateMouseInput();

private:
    void Created() override;
    void Started() override;
    void Tick() override;

    static bool IsInputBlocked();
    void UpdateLastPointerPosition();
    void UpdateTouchInput();
    Vec3 MouseToGroundPlane(Vec2 screenPoint) const;
    void MouseDown(Vec2 screenPoint);
    void UpdateCameraDrag(Vec2 screenPoint);
    static void MouseUp();
    void UpdateZoom();
    void CheckCameraBounds();

    static BooleanStateRequests& _isCameraBlockedStateRequests();
    static Handle<CameraDirector> FindBrain();
    static void UpdateCameraShake();
    static void CompleteTransition(Handle<VirtualCamera> camera, const Callback<>& onComplete);
    Routine DelayedTransition(Handle<VirtualCamera> camera, float delay, Callback<> onComplete);
    Routine CutTransition(Handle<VirtualCamera> camera, Callback<> onComplete);
    Routine ClearBlendAfterCut();
    Routine ReturnToMainCamera();

    inline static Handle<CameraDirector> _cameraBrain;
    inline static EState _state = EState::DRAGGING;
    inline static bool _isDragging = false;
    inline static bool _isZooming = false;
    inline static bool _isCameraBlocked = false;
    inline static Handle<CameraShake> _channelPerlin;
    inline static float _shakeDuration = 0;

    Handle<CameraPositionData> _positionData;
    Handle<SceneObject> _cameraTracker;
    Handle<VirtualCamera> _mainCamera;
    float _dragSensitivity = 2;
    /// The squared distance on the ground beyond which a touch is no longer a tap.
    float _dragThreshold = 0.5f;
    float _zoomScrollWheelSensitivity = 2;
    /// World units for each pixel of a pinch.
    float _zoomSpeed = 2;
    Handle<Collider> _cameraBounds;

    Handle<Camera> _camera;
    Vec3 _trackerStartPosition;
    Vec3 _mouseDownPosition;
    Vec3 _lastMouseGroundPlanePosition;
    Routine _cameraDelayTransitionCorountine;
    Routine _cameraCutTransitionCorountine;
};

} // namespace Velmor
