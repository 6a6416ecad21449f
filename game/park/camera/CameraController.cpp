/*
 * Moves the view either by shifting the tracker that the main camera follows or by changing which
 * virtual camera has priority. A tick runs down the shake, then reads touches if the player has
 * control, and last pulls the tracker back into its bounds. A tween takes control away until it
 * completes. The gesture, shake and block state is static and outlives a controller, so creation
 * resets what must not carry over.
 */
#include "game/park/camera/CameraController.h"

#include "engine/lifecycle/flow/BooleanStateRequests.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/CameraBlendManager.h"
#include "game/park/camera/CameraPositionData.h"
#include "game/park/hub/ParkManager.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider.h"

namespace Velmor {

namespace {

constexpr double RETURN_SECONDS = 1;

} // namespace

void CameraController::Describe(Type<CameraController>& type)
{
    type.Base<BrellowMonoSingleton<CameraController>>();
    type.Field("_positionData", &CameraController::_positionData);
    type.Field("_cameraTracker", &CameraController::_cameraTracker);
    type.Field("_mainCamera", &CameraController::_mainCamera);
    type.Field("_dragSensitivity", &CameraController::_dragSensitivity);
    type.Field("_dragThreshold", &CameraController::_dragThreshold);
    type.Field("_zoomScrollWheelSensitivity", &CameraController::_zoomScrollWheelSensitivity);
    type.Field("_zoomSpeed", &CameraController::_zoomSpeed);
    type.Field("_cameraBounds", &CameraController::_cameraBounds);
}

void CameraController::Created()
{
    ParkSingleton::Created();

    // A gesture or a tween may have ended with the last park's scene. Blocks stay: the tutorial asks for one early.
    _state = EState::DRAGGING;
    _isDragging = _isZooming = false;
    _shakeDuration = 0;

    if (_cameraTracker)
        _trackerStartPosition = _cameraTracker->Position();
    SetCameraPriority(_mainCamera);
}

void CameraController::Started()
{
    // Not at creation: the camera may come later in the scene.
    _camera = Camera::Main();
    FindBrain();
}

void CameraController::Tick()
{
    UpdateCameraShake();
    if (!_camera || !_cameraTracker)
        return;
    // The pointer is still followed during a block, so that a drag does not leap when the block
    // ends. Touches and bounds wait.
    if (IsInputBlocked())
        return UpdateLastPointerPosition();

    if (_state == EState::DRAGGING)
        UpdateTouchInput();
    CheckCameraBounds();
}

Handle<CameraDirector> CameraController::FindBrain()
{
    // The main camera is looked up only while no director is held.
    if (const Handle<Camera> camera = _cameraBrain ? nullptr : Camera::Main())
        _cameraBrain = camera->GetComponent<CameraDirector>();
    return _cameraBrain;
}

Handle<VirtualCamera> CameraController::_pCurrentCamera()
{
    return FindBrain() ? _cameraBrain->LiveCamera() : nullptr;
}

void CameraController::SetCameraPriority(Handle<VirtualCamera> camera, float delay, bool isCut, Callback<> onComplete)
{
    if (!_pExists())
        return;

    CameraController& self = *_pInstance();
    // A newer request, cut or blend, cancels a pending blend, whose callback is then not called.
    self._cameraDelayTransitionCorountine.Stop();
    if (isCut) {
        self._cameraCutTransitionCorountine.Stop();
        self._cameraCutTransitionCorountine = self.StartRoutine(self.CutTransition(camera, std::move(onComplete)));
    } else {
        self._cameraDelayTransitionCorountine =
            self.StartRoutine(self.DelayedTransition(camera, delay, std::move(onComplete)));
    }
}

Routine CameraController::DelayedTransition(Handle<VirtualCamera> camera, float delay, Callback<> onComplete)
{
    co_await Seconds(delay);
    // A cut may still be waiting for a blend to shorten. Left running, it would take the length
    // from the one that starts here.
    _cameraCutTransitionCorountine.Stop();
    CompleteTransition(camera, onComplete);
}

Routine CameraController::CutTransition(Handle<VirtualCamera> camera, Callback<> onComplete)
{
    CompleteTransition(camera, onComplete);
    // The new priorities do not give a blend at once, so the cut waits until the director has one
    // and then sets its length to 0.
    co_await Until([] { return _cameraBrain && _cameraBrain->ActiveBlend(); });
    _cameraBrain->ActiveBlend()->seconds = 0;
}

void CameraController::CompleteTransition(Handle<VirtualCamera> camera, const Callback<>& onComplete)
{
    // The order matters if the camera is already live: it goes to 0 and back to 1, while the other
    // way round it would end at 0.
    if (const Handle<VirtualCamera> live = _pCurrentCamera())
        live->SetPriority(0);
    if (camera)
        camera->SetPriority(1);
    onComplete();
}

void CameraController::ResetCamera()
{
    if (_mainCamera)
        StartRoutine(ReturnToMainCamera());
}

Routine CameraController::ReturnToMainCamera()
{
    SetCameraPriority(_mainCamera);
    co_await Seconds(RETURN_SECONDS);
    UpdateLastPointerPosition();
    _state = EState::DRAGGING;
}

void CameraController::TweenCameraTrackerPosition(Vec3 position, float duration, bool isLocalPosition,
                                                  Callback<> onComplete)
{
    _isDragging = false;
    // Keeps touches from moving the tracker during the tween. The bounds still apply.
    _state = EState::TWEENING;
    Tween::KillAll(_cameraTracker);

    (isLocalPosition ? Tween::MoveLocal(_cameraTracker, position, duration)
                     : Tween::Move(_cameraTracker, position, duration))
        .Ease(EEase::LINEAR)
        .OnComplete({this, [this, onComplete] {
                         // A finger that came down meanwhile drags on from where it is.
                         UpdateLastPointerPosition();
                         // Set before the callback, which may start another tween; afterwards it
                         // would overwrite that tween's TWEENING.
                         _state = EState::DRAGGING;
                         onComplete();
                     }});
}

void CameraController::ResetCameraTrackerPosition()
{
    if (!FindBrain() || !_cameraTracker || !_mainCamera)
        return;

    Tween::KillAll(_cameraTracker);
    // The tween that would have given control back has just been removed, so it is given back
    // here.
    _state = EState::DRAGGING;

    // Queued before the tracker moves, so that a blend set off by the move is a cut.
    CameraBlendManager::SetNextBlend(ViewBlend::Cut());
    _cameraTracker->SetPosition(_trackerStartPosition);
    _mainCamera->ForgetPreviousState();
    if (const Handle<VirtualCamera> live = _pCurrentCamera())
        live->ForgetPreviousState();
    StartRoutine(ClearBlendAfterCut());
}

Routine CameraController::ClearBlendAfterCut()
{
    // Leaves the director a frame's end and a physics step to use the cut. One that stayed unused
    // would otherwise replace some later blend.
    co_await EndOfFrame();
    co_await FixedStep();
    CameraBlendManager::ClearNextBlend();
}

bool CameraController::TryGetCameraPosition(std::string_view areaId, Vec3& position) const
{
    position = Math::Zero;
    if (!_positionData)
        return false;

    const auto& stops = _positionData->_areaPositions;
    const auto stop = std::ranges::find(stops, areaId, &CameraPositionData::AreaPosition::_areaId);
    const Handle<Area> area = ParkManager::GetArea(areaId);
    if (stop == stops.end() || !area)
        return false;

    const Vec3 place = area->Owner().Position();
    const Handle<SceneObject> space = _cameraTracker ? _cameraTracker->Parent() : nullptr;
    // The stop is an offset from the area, added in the space of the tracker's parent. With an
    // area at (10, 0, 5), an unturned, unscaled parent at (4, 0, 0) and an offset of (0, 2, -3),
    // the result is (6, 2, 2).
    position = (space ? space->ToLocalPoint(place) : place) + stop->_position;
    return true;
}

bool CameraController::TweenToArea(std::string_view areaId, float duration)
{
    Vec3 position;
    if (!TryGetCameraPosition(areaId, position))
        return false;
    // Has to be a local move, because the position is in the space of the tracker's parent.
    TweenCameraTrackerPosition(position, duration, true);
    return true;
}

void CameraController::CheckCameraBounds()
{
    if (!_cameraBounds)
        return;
    const Vec3 position = _cameraTracker->Position();
    // A point inside the bounds is its own closest point, so the tracker is written only when it
    // has left them.
    if (const Vec3 closest = _cameraBounds->ClosestPoint(position); closest != position)
        _cameraTracker->SetPosition(closest);
}

void CameraController::ShakeCamera(float intensity, float duration, float frequency)
{
    if (_shakeDuration > 0 || !_pCurrentCamera())
        return;

    // Kept for the end of the shake, so that the camera that was shaken is the one that is
    // stilled, even if another is live by then.
    _channelPerlin = _pCurrentCamera()->GetComponent<CameraShake>();
    if (!_channelPerlin)
        return;
    _channelPerlin->amplitude = intensity;
    _channelPerlin->frequency = frequency;
    _shakeDuration = duration;
}

void CameraController::UpdateCameraShake()
{
    if (_shakeDuration <= 0)
        return;
    // Unscaled time lets a shake end while the game's clock is slowed or stopped.
    _shakeDuration -= Clock::UnscaledDeltaTime();
    if (_shakeDuration <= 0 && _channelPerlin)
        _channelPerlin->amplitude = 0;
}

BooleanStateRequests& CameraController::_isCameraBlockedStateRequests()
{
    static BooleanStateRequests requests(&SetCameraBlockedState, &_pIsCameraBlocked);
    return requests;
}

void CameraController::BlockCamera(const ObjectKey& source, int priority)
{
    // Done before the check, so a running gesture ends even if the camera is already blocked.
    _isDragging = _isZooming = false;
    if (!_isCameraBlocked)
        _isCameraBlockedStateRequests().RequestState(true, source, priority, true);
}

void CameraController::UnBlockCamera(const ObjectKey& source, int priority)
{
    if (_isCameraBlocked)
        _isCameraBlockedStateRequests().RequestState(false, source, priority, true);
}

void CameraController::ClearCameraBlockRequests()
{
    _isCameraBlockedStateRequests().Clear();
    // Set directly, so that the camera is free whatever requests there were.
    _isCameraBlocked = false;
}

} // namespace Velmor
