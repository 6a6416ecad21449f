/*
 * Turns a lifted finger into a press on something in the park. `LateTick` notices the lift,
 * `HandleTap` checks the blocks and casts a ray at places first and visitors after them, and
 * `OnInteractablePressed` makes the hit one current, starts its interaction and sends the camera
 * to its area. It stays current, blocking further taps, until `OnEndInteractScreenFlow` clears it.
 */
#include "game/park/camera/InteractionManager.h"

#include "engine/ui/screens/ScreenFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/camera/CameraController.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/hud/ProgressPopupHud.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/ParkCover.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"
#include "services/haptics/HapticManager.h"

namespace Velmor {

namespace {

constexpr float CAMERA_TRAVEL_SECONDS = 1;

// Empty for no interactable, for one that is not an area, and for an area without runtime data.
std::string AreaIdOf(const Handle<IInteractable>& interactable)
{
    const Handle<Area> area = interactable.As<Area>();
    return area && area->_pRuntimeData() ? area->_pRuntimeData()->ID : "";
}

Handle<IInteractable> InteractableOn(const Ray& ray, int layerMask)
{
    const std::optional<RayHit> hit = Physics::Raycast(ray, InteractionManager::RAY_CAST_DIST, layerMask);
    return hit ? hit->collider->GetComponent<IInteractable>() : nullptr;
}

} // namespace

void InteractionManager::Describe(Type<InteractionManager>& type)
{
    type.Field("_interactLayer", &InteractionManager::_interactLayer);
    type.Field("_visitorLayer", &InteractionManager::_visitorLayer);
    type.Method("OnParkClose", &InteractionManager::OnParkClose);
}

void InteractionManager::Created()
{
    // The press that hits a popup or changes the screen must not also reach the park behind it.
    ProgressPopupHud::_OnPressedAnyPopup.Add(this, &DelayInteraction);
    ScreenFacade::_pOnCurrentScreenChanged.Add(this, &DelayInteraction);
    // These are static and would otherwise carry over from an earlier park.
    _ftueAreaId.clear();
    _doBlockThisFrame = false;
}

void InteractionManager::Started()
{
    _camera = Camera::Main();
}

void InteractionManager::Destroyed()
{
    _currentInteractable = {};
}

void InteractionManager::LateTick()
{
    // Counted down before the tap is judged: a delay of 0.25 set earlier in a 0.02-second frame
    // still stands at 0.23 and refuses that frame's lift.
    if (_interactionDelay > 0)
        _interactionDelay -= Clock::DeltaTime();

    const bool isOneFinger = Input::TouchCount() == 1;
    // A finger that came down on a button never taps the park, even when the button has moved from under it by the
    // time it lifts, as a tip on a walking visitor does.
    if (isOneFinger && Input::TouchAt(0).phase == TouchPhase::Began)
        _isPressOnButton = IsUIButtonBlockingInteraction();
    const bool hasLifted = isOneFinger && Input::TouchAt(0).phase == TouchPhase::Ended;
    // The block is cleared only after a lift has been judged; a refused tap leaves it set until a
    // later frame.
    if (!hasLifted || HandleTap(Input::TouchAt(0).position))
        _doBlockThisFrame = false;
}

bool InteractionManager::HandleTap(Vec2 screenPoint) const
{
    if (!_camera || ParkCover::IsParkCovered() || IsInteractionBlocked() || _isPressOnButton ||
        IsUIButtonBlockingInteraction())
        return false;

    const Ray ray = _camera->ScreenRay(screenPoint);
    if (const Handle<IInteractable> place = InteractableOn(ray, _interactLayer)) {
        // An inactive place ends the tap here, so a visitor under the same finger is not tried.
        if (!place->_pIsActive())
            return false;
        if (_ftueAreaId.empty() || AreaIdOf(place) == _ftueAreaId)
            OnInteractablePressed(place);
    }

    // During a lesson only places can be tapped, not visitors.
    if (FtueController::_pIsFtueActive())
        return true;
    if (const Handle<IInteractable> visitor = InteractableOn(ray, _visitorLayer)) {
        if (!visitor->_pIsActive())
            return false;
        OnInteractablePressed(visitor);
    }
    return true;
}

bool InteractionManager::IsInteractionBlocked()
{
    // Lifts all the checks below, though `HandleTap` still refuses a covered park or a press on a
    // blocking button.
    if (!_ftueAreaId.empty())
        return false;

    const Handle<ScreenBase> hud = ScreenHud::_pInstance();
    // A lesson may speak over the HUD while the player taps the park.
    const bool isHudAway =
        !ScreenHelper::IsScreenShowing(hud) || (!FtueController::_pIsFtueActive() && !ParkCover::IsPlayerFree());
    const bool isCameraBusy =
        CameraController::_pIsTweening() || CameraController::_pIsDragging() || CameraController::_pIsZooming();
    return _interactionDelay > 0 || isHudAway || isCameraBusy || _currentInteractable || _doBlockThisFrame || _blockAll;
}

bool InteractionManager::IsUIButtonBlockingInteraction()
{
    if (!EventSystem::Current())
        return false;

    _raycastResults.clear();
    EventSystem::HitsAt(Input::MousePosition(), _raycastResults);
    for (const Handle<SceneObject>& hit : _raycastResults) {
        // The first button found decides, even when it lets taps through and one further down
        // would not.
        if (const Handle<ProjectButton> button = hit->GetComponent<ProjectButton>())
            return button->_blocksSceneInteractable;
    }
    return false;
}

void InteractionManager::OnInteractablePressed(Handle<IInteractable> interactable)
{
    // Set before the event and `OnInteracted`, so listeners see it as current and an interaction
    // that ends at once can clear it.
    _currentInteractable = interactable;
    _OnInteractableBegin.Raise(interactable);
    interactable->OnInteracted();

    // Read afterwards: if the interaction is already over, the id is empty and the camera stays.
    const std::string areaId = GetCurrentInteractedAreaID();
    if (!areaId.empty() && CameraController::_pExists())
        CameraController::_pInstance()->TweenToArea(areaId, CAMERA_TRAVEL_SECONDS);
    HapticManager::DoHaptic(eHapticType::SELECTION);
}

void InteractionManager::ForceInteractablePress(Handle<IInteractable> interactable, bool)
{
    if (interactable)
        OnInteractablePressed(interactable);
}

void InteractionManager::OnEndInteractScreenFlow()
{
    // Cleared before the event, so a listener may start the next interaction without having it
    // wiped.
    _currentInteractable = {};
    _OnInteractableEnd.Raise();
}

void InteractionManager::ForceEndInteraction()
{
    // Does not clear the current interactable itself; that happens when it reports its end.
    if (_currentInteractable)
        _currentInteractable->EndInteraction();
}

std::string InteractionManager::GetCurrentInteractedAreaID()
{
    return AreaIdOf(_currentInteractable);
}

} // namespace Velmor
