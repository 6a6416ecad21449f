/*
 * Switches to one of the tutorial's virtual cameras, aimed at a given object, or moves the view to
 * an area over a set time.
 */
#include "game/tutorial/FtueCameraController.h"

#include "game/park/camera/CameraController.h"
#include "platform/animation/VirtualCamera.h"

namespace Velmor {

namespace {
constexpr float TRACKER_MOVE_SECONDS = 1;
}

void FtueCameraController::FtueCamera::Describe(Type<FtueCamera>& type)
{
    type.Field("_camera", &FtueCamera::_camera);
    type.Field("_virtualCam", &FtueCamera::_virtualCam);
}

void FtueCameraController::Describe(Type<FtueCameraController>& type)
{
    type.Base<BrellowMonoSingleton<FtueCameraController>>();
    type.Field("_cameras", &FtueCameraController::_cameras);
}

void FtueCameraController::SetCamera(ECamera camera, Handle<SceneObject> lookatTarget)
{
    // Entries without a virtual camera are passed over, so a later entry of the same kind can
    // still serve. If none fits, the view stays as it is.
    const auto found = std::ranges::find_if(
        _cameras, [camera](const FtueCamera& entry) { return entry._virtualCam && entry._camera == camera; });
    if (found == _cameras.end())
        return;
    // Aimed before it gets priority, so that it does not take over with an old target.
    found->_virtualCam->lookAt = lookatTarget;
    CameraController::SetCameraPriority(found->_virtualCam);
}

void FtueCameraController::MoveCameraTracker(std::string_view areaId)
{
    if (!CameraController::_pExists())
        return;
    CameraController::_pInstance()->TweenToArea(areaId, TRACKER_MOVE_SECONDS);
}

} // namespace Velmor
