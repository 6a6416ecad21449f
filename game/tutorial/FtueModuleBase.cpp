/*
 * Carries a lesson from start to finish and holds the locks, conditions and pointing that its
 * steps use. Start raises the shared running flag, listens for button presses and launches the
 * lesson's routine; Finish stops that routine and undoes the locks, the hand and the free offer.
 * The hand's routine and the held list are static, so all lessons share one of each, which works
 * because lessons run one at a time.
 */
#include "game/tutorial/FtueModuleBase.h"

#include "engine/lifecycle/frame/CorountineHelper.h"
#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/data/AreaData.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueCameraController.h"
#include "game/tutorial/FtueController.h"
#include "game/tutorial/ScreenOverlayFtue.h"
#include "game/tutorial/ScreenOverlayFtueHand.h"
#include "game/ui/area/AreaUpgradeButton.h"
#include "game/ui/area/PurchaseOrUpgradeButton.h"
#include "game/ui/screens/ParkCover.h"
#include "platform/ui/ScrollView.h"

namespace Velmor {

// A lesson's life

void FtueModuleBase::Start()
{
    _isRunning = true;
    _OnFtueModuleStart.Raise(_moduleType);
    _corountine.Stop();
    AreaUpgradeButton::_OnAnyPressed.Add(this, [this] { _isItemPressed = true; });
    PurchaseOrUpgradeButton::_OnAnyPurchaseOrUpgradeButtonPressed.Add(this, [this] { _isUpgradeButtonPressed = true; });
    OnStart();
    // Kept in the member before it begins, because Finish stops the lesson through that member.
    _corountine = Module();
    CorountineHelper::_pInstance()->BeginCoroutine(_corountine);
}

void FtueModuleBase::Finish()
{
    // Lowered first, so the controller and the listeners of the finish event already see that no
    // lesson is running.
    _isRunning = false;
    std::exchange(_corountine, {}).Stop();
    HideHand();
    EnableAllButtons();
    EndFreeOffer();
    RemoveFtueAreaInteractable();
    UnBlockAllInteractables();
    FtueController::OnFinishModule();
    _OnFtueModuleFinish.Raise(_moduleType);
    StopListening();
    OnFinish();
}

void FtueModuleBase::ForceFinish()
{
    // The reveal has to be stopped before the box is closed: CloseDialogBox starts no fade while
    // text is still being revealed.
    if (const auto dialog = ScreenOverlayFtue::_pInstance(); ScreenHelper::IsScreenShowing(dialog)) {
        dialog->ForceStopDialog();
        dialog->CloseDialogBox();
    }
    // Finish leaves the arrow alone, and a lesson cut short while it waits for a tap on an area
    // still has one up.
    FtueController::_pInstance()->RemoveArrow();
    Finish();
}

void FtueModuleBase::OnStart()
{
    ParkManager::PauseTime(true);
}

void FtueModuleBase::OnFinish()
{
    UnBlockCamera();
    ParkManager::UnPauseTime();
}

void FtueModuleBase::StopListening()
{
    AreaUpgradeButton::_OnAnyPressed.RemoveAll(this);
    PurchaseOrUpgradeButton::_OnAnyPurchaseOrUpgradeButtonPressed.RemoveAll(this);
    // Empty unless the lesson got as far as waiting for an area to be tapped.
    if (_awaitedArea)
        _awaitedArea->_OnPressed.RemoveAll(this);
}

// Start conditions

bool FtueModuleBase::HasMinStartRequirements()
{
    return ParkCover::IsPlayerFree() && !InteractionManager::_pCurrentInteractable() && !IsCutscenePlaying();
}

bool FtueModuleBase::IsAnyDependentModuleWaitingToStart() const
{
    // Waiting here means not yet complete, so a required lesson that is running still counts. An
    // empty list gives false and holds nothing back.
    return std::ranges::any_of(_requiredCompletedModules, &FtueController::IsFtueModuleWaitingToStart);
}

std::string FtueModuleBase::Localise(std::string_view key)
{
    return ProjectLocalisationFacade::GetLocalisedText(key);
}

bool FtueModuleBase::IsCutscenePlaying()
{
    return CutsceneManager::_pIsInitialised() && CutsceneManager::IsAnyCutscenePlaying();
}

bool FtueModuleBase::IsParkIdle()
{
    return ParkManager::_pIsInitialised() && !IsCutscenePlaying();
}

bool FtueModuleBase::IsAreaOpen(std::string_view areaId)
{
    const Handle<Area> area = ParkManager::GetArea(areaId);
    return area && area->_pIsUnlocked();
}

bool FtueModuleBase::IsShowIn(const ScheduledParkEvent& show, std::string_view areaId)
{
    return show._area && show._area->ID == areaId;
}

bool FtueModuleBase::IsShowOnIn(std::string_view areaId)
{
    const ScheduledParkEvent* show = ParkManager::GetCurrentParkEvent();
    return show && IsShowIn(*show, areaId) && IsAreaOpen(areaId);
}

bool FtueModuleBase::Skip()
{
    // Completes the lesson without starting it. The false lets a start condition return this call
    // directly.
    FtueController::CompleteModule(*this);
    return false;
}

bool FtueModuleBase::CanTeachBuilding(Handle<Area> area)
{
    // A locked area without a sign can't be taught yet, so the lesson stays pending instead of
    // being skipped.
    if (!area || (!area->_pIsUnlocked() && !area->_pConstructionManager()))
        return false;
    // Skip runs only when the plot is no longer waiting. An open area whose sign is gone reads as
    // COMPLETE, for instance, so its lesson is recorded as done.
    return IsAwaitingBuilding(area) || Skip();
}

// Locks

void FtueModuleBase::BlockAllInteractables()
{
    InteractionManager::_pBlockAll(true);
}

void FtueModuleBase::UnBlockAllInteractables()
{
    InteractionManager::_pBlockAll(false);
}

void FtueModuleBase::SetFtueAreaInteractable(std::string areaId)
{
    // TapAreaInView ends with everything blocked, so that block has to come off before a single
    // area is let through.
    UnBlockAllInteractables();
    InteractionManager::_pFtueAreaId(std::move(areaId));
}

void FtueModuleBase::RemoveFtueAreaInteractable()
{
    InteractionManager::_pFtueAreaId("");
}

Handle<ProjectButton> FtueModuleBase::DisableAllButtonsExcept(std::string_view id)
{
    return ProjectButton::DisableAllButtonsExcept(id);
}

void FtueModuleBase::DisableAllButtonsExcept(Handle<ProjectButton> button)
{
    ProjectButton::DisableAllButtonsExcept(button);
}

void FtueModuleBase::DisableAllButtons()
{
    ProjectButton::DisableAllButtons();
}

void FtueModuleBase::EnableAllButtons()
{
    ProjectButton::EnableAllButtons();
}

void FtueModuleBase::LockToDialog()
{
    DisableAllButtonsExcept(GlobalDefines::DIALOG_CLOSE_BTN);
}

void FtueModuleBase::BlockCamera()
{
    CameraController::BlockCamera(this, CAMERA_BLOCK_PRIORITY);
}

void FtueModuleBase::UnBlockCamera()
{
    CameraController::UnBlockCamera(this, CAMERA_BLOCK_PRIORITY);
}

// Pointing

void FtueModuleBase::ShowHand(Vec3 position, bool isWorldSpace)
{
    // A routine still following an earlier button would pull the hand back to it on the next
    // frame. For the same reason PointAt starts following only after this call.
    _handRoutine.Stop();
    if (const auto hand = ScreenOverlayFtueHand::_pInstance())
        hand->ShowAndSetHandPosition(position, isWorldSpace);
}

void FtueModuleBase::HideHand()
{
    _handRoutine.Stop();
    HoldListOf({});
    ScreenHelper::EndScreenFlow(ScreenOverlayFtueHand::_pInstance());
}

void FtueModuleBase::HoldListOf(Handle<Component> button)
{
    // The previous list is released before the next is looked up, so at most one is held. An empty
    // handle, or a button outside any list, just releases.
    if (_heldList)
        _heldList->SetEnabled(true);
    _heldList = button ? button->GetComponentInParents<ScrollView>() : nullptr;
    if (_heldList)
        _heldList->SetEnabled(false);
}

bool FtueModuleBase::PointAt(Handle<ProjectButton> button, bool isWorldSpace)
{
    // Finish has by now stopped the calling routine and released its locks, so a caller that gets
    // false should return at once.
    if (!button) {
        Finish();
        return false;
    }
    HoldListOf(button);
    ShowHand(button->_pPosition(), isWorldSpace);
    _handRoutine = CorountineHelper::_pInstance()->BeginCoroutine(FollowWithHand(button, isWorldSpace));
    return true;
}

Routine FtueModuleBase::FollowWithHand(Handle<ProjectButton> target, bool isWorldSpace)
{
    const auto hand = ScreenOverlayFtueHand::_pInstance();
    // Both handles are tested again each frame, so the following ends by itself once the hand or
    // the button is gone.
    while (hand && target) {
        hand->ShowAndSetHandPosition(target->_pPosition(), isWorldSpace);
        co_await NextFrame();
    }
}

void FtueModuleBase::MoveCameraTo(std::string_view areaId)
{
    if (FtueCameraController::_pExists())
        FtueCameraController::_pInstance()->MoveCameraTracker(areaId);
}

} // namespace Velmor
