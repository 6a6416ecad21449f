/*
 * Holds the steps that a lesson's routine awaits one after another. A typical step locks input
 * down to one target, points at it, and sleeps until a press flag or the state of the park shows
 * that the player has acted. The flags for items and purchases are set by listeners that live as
 * long as the lesson, so a step clears its flag before waiting on it. Where a button is missing,
 * the step calls Finish, which ends the whole lesson.
 */
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/cutscenes/Cutscene.h"
#include "game/park/hub/ParkManager.h"
#include "game/tutorial/FtueController.h"
#include "game/tutorial/ScreenOverlayFtue.h"
#include "game/ui/area/PurchaseOrUpgradeButton.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "game/ui/screens/ParkCover.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/goals/GoalSlot.h"
#include "platform/base/Clock.h"
#include "platform/scene/Scenes.h"

namespace Velmor {

namespace {

using EConstruction = ConstructionManager::EState;

/// The panel's row of items takes this long to come to rest.
constexpr double ITEM_ROW_SECONDS = 0.5;

/// A sign removes itself once its area is open.
EConstruction ConstructionOf(Handle<Area> area)
{
    // A missing area reads as COMPLETE too, so a wait on it ends instead of hanging.
    const Handle<ConstructionManager> sign = area ? area->_pConstructionManager() : nullptr;
    return sign ? sign->_pState() : EConstruction::COMPLETE;
}

Wait UntilConstruction(Handle<Area> area, EConstruction state)
{
    // Being past the state counts as reaching it, so a construction that moves on between two
    // checks can't strand the lesson. This relies on the states being declared in building order.
    return Until([area, state] { return ConstructionOf(area) >= state; });
}

bool IsAreaPanelShowing()
{
    return ScreenHelper::IsScreenShowing(ScreenOverlayArea::_pInstance());
}

/// The end of each of these would upset a lesson: a cutscene lets taps through again, a claim unlocks every button, the
/// report covers the screen, and the night resets the camera and the clock.
bool IsAnythingUnderWay()
{
    return Cutscene::_pIsAnyCutscenePlaying() || ParkManager::_pIsDoingReports() ||
           ParkManager::_pState() == EParkState::CLOSED ||
           std::ranges::any_of(Scenes::FindComponents<GoalSlot>(), &GoalSlot::_pIsClaiming);
}

} // namespace

bool FtueModuleBase::IsAwaitingBuilding(Handle<Area> area)
{
    // The order matters: a missing area reads as COMPLETE, so the first test fails before the area
    // is dereferenced.
    return ConstructionOf(area) == EConstruction::WAITING && !area->_pIsUnlocked();
}

Wait FtueModuleBase::UntilBuilt(Handle<Area> area)
{
    return UntilConstruction(area, EConstruction::READY);
}

Wait FtueModuleBase::_pWaitUntilScreenOverlayAreaIsShowing()
{
    return Until(&IsAreaPanelShowing);
}

Wait FtueModuleBase::WaitForHud()
{
    return Until([] { return ParkCover::IsPlayerFree() && !IsAnythingUnderWay(); });
}

Routine FtueModuleBase::ShowDialog(std::string text, EInvestor investor, bool closeOnComplete)
{
    const auto dialog = ScreenOverlayFtue::_pInstance();
    const auto isShowing = [dialog] { return ScreenHelper::IsScreenShowing(dialog); };
    ScreenHelper::ShowScreen(dialog, true);
    // If the screen didn't come up, nobody could dismiss the line, so it is passed over.
    if (!isShowing())
        co_return;

    // Stays set until the line is dismissed, not just until its text is out: the dialog raises the
    // callback on a press after the reveal, or by itself after a delay. It is set before the call,
    // so that the callback can't be overwritten.
    _isRevealingText = true;
    dialog->ShowDialog(std::move(text), investor, {this, [this] { _isRevealingText = false; }}, true);
    co_await While([&] { return _isRevealingText && isShowing(); });

    if (closeOnComplete && isShowing()) {
        dialog->CloseDialogBox();
        // Closing fades the box out first, so the step lasts until the screen is really gone.
        co_await While(isShowing);
    }
}

Routine FtueModuleBase::Say(std::vector<Line> lines)
{
    LockToDialog();
    // Only the last line closes the box: three lines pass false, false, true. Comparing addresses
    // keeps this right when two lines have the same text.
    for (const Line& line : lines)
        co_await ShowDialog(line.text, line.investor, &line == &lines.back());
}

Routine FtueModuleBase::SayOver(Handle<Component> overlay, std::vector<Line> lines)
{
    // Done before the first line, since a line shown with no card set puts the speech back in its
    // usual place.
    if (overlay)
        ScreenOverlayFtue::_pInstance()->MakeRoomFor(Widgets::CardOf(*overlay));
    co_await Say(std::move(lines));
}

Routine FtueModuleBase::TapArea(Handle<Area> area, Vec3 arrowOffset)
{
    if (area)
        MoveCameraTo(area->_pId());
    co_await TapAreaInView(area, arrowOffset);
}

Routine FtueModuleBase::TapAreaInView(Handle<Area> area, Vec3 arrowOffset)
{
    if (!area)
        co_return Finish();
    FtueController::_pInstance()->ShowArrow(area->Owner().Position() + arrowOffset);
    SetFtueAreaInteractable(area->_pId());

    // Cleared so that a tap from an earlier step doesn't end this wait at once.
    _isAreaPressed = false;
    // Remembered so that StopListening can drop the listener if the lesson ends during the wait.
    _awaitedArea = area;
    area->_OnPressed.Add(this, [this] { _isAreaPressed = true; });
    co_await Until([this] { return _isAreaPressed; });
    area->_OnPressed.RemoveAll(this);

    FtueController::_pInstance()->RemoveArrow();
    RemoveFtueAreaInteractable();
    BlockAllInteractables();
}

Routine FtueModuleBase::BuildForFree(Handle<Area> area)
{
    const auto panel = ScreenOverlayArea::_pInstance();
    panel->SetBuildButtonFreeForFtue();
    const Handle<PurchaseOrUpgradeButton> button = panel->_pAreaPurchaseMoneyBtn();
    DisableAllButtonsExcept(GlobalDefines::AREA_BUILD_BTN);
    if (!PointAt(button ? button->_pButton() : nullptr))
        co_return;
    MakeFree(button);
    // Waits for the construction rather than the press, so the hand stays until building has
    // really begun.
    co_await UntilConstruction(area, EConstruction::BUILDING);
    HideHand();
}

Routine FtueModuleBase::OpenBuiltArea(Handle<Area> area)
{
    const Handle<ConstructionManager> sign = area->_pConstructionManager();
    const Handle<ProjectButton> button = sign ? sign->_pBuildBtn() : nullptr;
    DisableAllButtonsExcept(button);
    if (!PointAt(button, true))
        co_return;
    // Two waits: the hand goes as soon as the sign has been used, but the step lasts until the
    // area is open.
    co_await UntilConstruction(area, EConstruction::BUILT);
    HideHand();
    co_await UntilConstruction(area, EConstruction::COMPLETE);
}

Routine FtueModuleBase::SelectItem(int index)
{
    co_await _pWaitUntilScreenOverlayAreaIsShowing();
    HoldListOf(DisableAllButtonsExcept(fmt::format("AREA_ITEM_BUTTON_{}", index)));
    _isItemPressed = false;

    const double restTime = Clock::Time() + ITEM_ROW_SECONDS;
    // The hand is placed once and doesn't follow the button, so the row must be at rest first. A
    // tap after 0.2 seconds ends this wait early, the hand is never shown, and the next wait
    // passes at once.
    co_await Until([&] { return _isItemPressed || Clock::Time() >= restTime; });
    if (!_isItemPressed)
        ShowHand(ScreenOverlayArea::_pInstance()->GetAreaItemButtonPosition(index), false);
    co_await Until([this] { return _isItemPressed; });
    HideHand();
}

Routine FtueModuleBase::BuyForFree(Handle<AreaItemBase> item)
{
    DisableAllButtons();
    co_await Seconds(0.15);

    const auto panel = ScreenOverlayArea::_pInstance();
    // A missing item counts as not bought, which selects the purchase button.
    const bool isBought = item && item->_pIsUnlocked();
    const Handle<PurchaseOrUpgradeButton> button =
        isBought ? panel->_pItemUpgradeMoneyBtn() : panel->_pItemPurchaseMoneyBtn();
    DisableAllButtonsExcept(isBought ? GlobalDefines::AREA_ITEM_UPGRADE_BTN : GlobalDefines::AREA_ITEM_PURCHASE_BTN);
    if (!button || !button->Owner().IsActiveInHierarchy())
        co_return Finish();

    PointAt(button->_pButton());
    MakeFree(button);
    _isUpgradeButtonPressed = false;
    co_await Until([this] { return _isUpgradeButtonPressed; });
    EndFreeOffer();
    HideHand();
}

Routine FtueModuleBase::CloseAreaPanel()
{
    // The lookup gives the button it left enabled; without one, PointAt finishes the lesson.
    if (!PointAt(DisableAllButtonsExcept(GlobalDefines::AREA_CLOSE_BTN)))
        co_return;
    co_await While(&IsAreaPanelShowing);
    HideHand();
}

void FtueModuleBase::MakeFree(Handle<PurchaseOrUpgradeButton> button)
{
    _freeButton = button;
    button->_pIsFree(true);
}

void FtueModuleBase::EndFreeOffer()
{
    // The handle is emptied as it is read, so the call from Finish does nothing when BuyForFree
    // has already ended the offer.
    if (const Handle<PurchaseOrUpgradeButton> button = std::exchange(_freeButton, {}))
        button->_pIsFree(false);
}

} // namespace Velmor
