/*
 * Shows a creature through a camera of its own for four seconds and then gives the view back.
 * Begin finishes at once when there is no creature or no camera to show it; otherwise it starts
 * Follow, which notes the view it displaces, takes over, waits and calls Finish.
 */
#include "game/park/cutscenes/CutsceneDropFish.h"

#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/creatures/CreatureBase.h"

namespace Velmor {

namespace {

constexpr double FOLLOW_SECONDS = 4;

} // namespace

void CutsceneDropFish::Begin(Callback<> onComplete, const CutsceneParameters& parameters)
{
    Cutscene::Begin(std::move(onComplete), parameters);
    if (!parameters.creature || !FirstCamera())
        return Finish();
    StartRoutine(Follow(parameters));
}

// The parameters are taken by value because the routine goes on after Begin has returned, when a
// reference to PlayCutscene's default argument would dangle.
Routine CutsceneDropFish::Follow(CutsceneParameters parameters)
{
    // Read before the priority changes, since afterwards the current camera would be the
    // cutscene's own.
    const Handle<VirtualCamera> earlier = CameraController::_pCurrentCamera();
    const bool wasInteracting = static_cast<bool>(InteractionManager::_pCurrentInteractable());
    const Handle<VirtualCamera> camera = FirstCamera();
    camera->Owner().SetPosition(parameters.cameraPosition);
    camera->follow = camera->lookAt = &parameters.creature->Owner();
    camera->ForgetPreviousState();

    CameraController::SetCameraPriority(camera);
    co_await Seconds(FOLLOW_SECONDS);

    // The close-up of a panel that has been closed meanwhile is no place to go back to: nothing would end it.
    if (wasInteracting && !InteractionManager::_pCurrentInteractable())
        CameraController::_pInstance()->ResetCamera();
    else
        CameraController::SetCameraPriority(earlier);
    Finish();
}

} // namespace Velmor
