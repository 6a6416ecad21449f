/*
 * Leads the player through one research dive and the crab upgrade that follows it. Module runs the
 * stages in order: picking the crab, sending the submarine, speeding up the dive, recalling the
 * submarine, watching the rewards and buying the upgrade. The stages keep step with
 * ResearchManager's state and with the screens that are showing, not with the taps themselves, so
 * a dive that moves on by itself is accepted as well.
 */
#include "game/tutorial/lessons/FtueModuleResearch.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/camera/CameraController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"
#include "game/ui/screens/research/ScreenOverlayResearchSendSub.h"
#include "game/ui/screens/research/ScreenOverlaySpeedUpResearch.h"
#include "platform/base/Clock.h"

namespace Velmor {

namespace {

using EResearch = ResearchManager::EState;

constexpr const char* ROCK_POOL_CRAB_NAME = "ROCKPOOL_CRAB";
constexpr int CRAB_ITEM_INDEX = 4;
constexpr double PATIENCE_SECONDS = 10;

template <class Screen>
bool IsShowing()
{
    return ScreenHelper::IsScreenShowing(Screen::_pInstance());
}

bool IsResearchIn(EResearch state)
{
    return ResearchManager::_pInstance()->_pState() == state;
}

/// Ends when the player has done it, or has had long enough.
Wait GiveThePlayerTime(std::function<bool()> isDone)
{
    // The deadline is fixed when the wait is created: begun at 100 seconds, it gives up at 110.
    // The wait does not tell which of the two ended it, so callers look at the state again
    // afterwards.
    return Until([isDone, timeOut = Clock::Time() + PATIENCE_SECONDS] { return isDone() || Clock::Time() >= timeOut; });
}

} // namespace

bool FtueModuleResearch::CanStart()
{
    if (!IsParkIdle() || !FtueController::IsModuleComplete(EModuleType::FEEDING) || !IsAreaOpen(ROCK_POOL_AREA_NAME))
        return false;
    const Handle<AreaItemBase> crab = ParkManager::GetAreaItemById(ROCK_POOL_CRAB_NAME);
    // A missing crab gives a plain false, while a crab at any level but 1, say 2, goes to Skip().
    return crab && (crab->_pLevel() == 1 || Skip());
}

Routine FtueModuleResearch::Module()
{
    BlockAllInteractables();
    co_await Seconds(2);
    co_await WaitForHud();
    BlockCamera();
    BlockAllInteractables();
    ParkManager::PauseTime(true);
    co_await Say({{DIALOG_1_LOCAL, HAPPY}});
    co_await TapRockPoolAndCrabItem();
    co_await SayOver(ScreenOverlayArea::_pInstance(), {{DIALOG_2_LOCAL, GRUMPY}, {DIALOG_3_LOCAL, LAUGH}});

    // The panel's research button, like much else, opens only once this lesson counts as complete.
    FtueController::CompleteModule(*this);
    co_await SendSubmarine();
    ParkManager::PauseTime(true);
    CameraController::SetCameraPriority(ResearchManager::_pInstance()->_pFocusCamera());
    co_await Say({{DIALOG_4_LOCAL, NEUTRAL}});
    co_await SpeedUpDive();
    co_await RecallSubmarine();
    co_await WatchRewards();

    ParkManager::PauseTime(true);
    co_await Say({{DIALOG_5_LOCAL, HAPPY}, {DIALOG_6_LOCAL, NEUTRAL}, {DIALOG_7_LOCAL, HAPPY}});
    co_await TapRockPoolAndCrabItem();
    co_await BuyForFree(ParkManager::GetAreaItemById(ROCK_POOL_CRAB_NAME));
    co_await SayOver(ScreenOverlayArea::_pInstance(), {{DIALOG_8_LOCAL, HAPPY}});
    co_await CloseAreaPanel();
    Finish();
}

Routine FtueModuleResearch::TapRockPoolAndCrabItem()
{
    co_await TapArea(ParkManager::GetArea(ROCK_POOL_AREA_NAME));
    co_await SelectItem(CRAB_ITEM_INDEX);
}

Routine FtueModuleResearch::SendSubmarine()
{
    // The button is hidden when the crab has been researched already, with points from the shop.
    const Handle<ProjectButton> research = DisableAllButtonsExcept(GlobalDefines::AREA_ITEM_RESEARCH_BTN);
    if (!research || !research->Owner().IsActiveInHierarchy())
        co_return Finish();
    PointAt(research);
    // The tap itself is not watched; the area panel's disappearance is what moves the lesson on.
    co_await While(&IsShowing<ScreenOverlayArea>);
    HideHand();

    // A lock reaches only the buttons of screens that have been shown.
    DisableAllButtons();
    co_await Until(&IsShowing<ScreenOverlayResearchSendSub>);
    // The lock is repeated now that this screen is up, because the one above may have come before
    // its first showing.
    DisableAllButtonsExcept(GlobalDefines::RESEARCH_DIVE_FREE_BTN);
    co_await Seconds(1);
    if (!PointAt(ScreenOverlayResearchSendSub::_pInstance()->_pDiveFreeBtn()))
        co_return;
    co_await While(&IsShowing<ScreenOverlayResearchSendSub>);
    HideHand();
    // Holds the stage until the cutscene is over, so that the camera change and dialog that follow
    // in Module do not cut into it.
    co_await While(&IsCutscenePlaying);
}

Routine FtueModuleResearch::SpeedUpDive()
{
    // The dive runs on real time, so it may end by itself at any point of this.
    const auto isDiveOver = [] { return !IsResearchIn(EResearch::SUB_OUT_GATHERING_RESEARCH); };
    // Either outcome ends the waits below, so none of them hangs on an offer that a finished dive
    // will no longer bring.
    const auto isOfferedOrOver = [=] { return IsShowing<ScreenOverlaySpeedUpResearch>() || isDiveOver(); };

    if (!PointAt(DisableAllButtonsExcept(GlobalDefines::HUD_RESEARCH_BTN)))
        co_return;
    co_await GiveThePlayerTime(isOfferedOrOver);
    HideHand();
    // Tested again because the wait also ends on a time-out. Once the dive is over the same call
    // would act on the next state: RecallSubmarine uses it to bring the submarine back.
    if (!isOfferedOrOver())
        ResearchManager::_pInstance()->OnCTAButtonPressed();
    co_await Until(isOfferedOrOver);
    if (isDiveOver())
        co_return;

    const auto overlay = ScreenOverlaySpeedUpResearch::_pInstance();
    // Switched on for this lesson only. Both ways out below switch it off again, so that it is not
    // left on the overlay.
    overlay->ToggleFtueBtn(true);
    DisableAllButtonsExcept(GlobalDefines::SPEED_UP_RESEARCH_FREE_BTN);
    co_await Seconds(1);
    if (!PointAt(overlay->_pFtueBtn()))
        co_return overlay->ToggleFtueBtn(false);
    co_await GiveThePlayerTime([overlay] { return !overlay->_pIsShowing(); });
    // Reached when the overlay has closed or the time is up. If the dive still runs, for instance
    // because the overlay was closed by other means, the handler is called here, or the last wait
    // would go on until the dive ended by itself.
    if (!isDiveOver())
        overlay->BtnOnFtueBtn();
    overlay->ToggleFtueBtn(false);
    HideHand();
    co_await Until(isDiveOver);
}

Routine FtueModuleResearch::RecallSubmarine()
{
    const auto isRecalled = [] { return !IsResearchIn(EResearch::SUB_READY_TO_RETURN); };

    if (!PointAt(DisableAllButtonsExcept(GlobalDefines::HUD_RESEARCH_BTN)))
        co_return;
    co_await GiveThePlayerTime(isRecalled);
    if (!isRecalled())
        ResearchManager::_pInstance()->OnCTAButtonPressed();
    co_await Until(isRecalled);
    HideHand();
    // isRecalled says only that the ready state was left, not what came next. In any state but
    // this one the lesson ends, as WatchRewards would go on to wait for a rewards screen.
    if (!IsResearchIn(EResearch::SUB_IN_SEQUENCE))
        Finish();
}

Routine FtueModuleResearch::WatchRewards()
{
    co_await Until(&IsShowing<ScreenOverlayResearchRewards>);
    // After an earlier showing, for an offer of the shop, its buttons are under the lock like any others.
    const auto rewards = ScreenOverlayResearchRewards::_pInstance();
    // Inactive children are included, so buttons that are hidden at this moment will work when
    // they appear.
    for (const Handle<ProjectButton>& button : rewards->GetComponentsInChildren<ProjectButton>(EInactive::INCLUDE))
        button->_pInteractable(true);
    co_await EndOfFrame();
    co_await While(&IsShowing<ScreenOverlayResearchRewards>);
    // Takes back what the loop above allowed, now that the rewards are closed.
    DisableAllButtons();
    co_await While(&IsCutscenePlaying);
}

} // namespace Velmor
