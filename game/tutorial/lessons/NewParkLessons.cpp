/*
 * Runs two lessons around the second park: one leads the player to the map once the first park's
 * rating is high enough, the other goes on into the rainforest park and to an investment in its
 * shop. Each has a gate, CanStart, and a coroutine, Module, which waits for screens to open or
 * close between its steps. Both narrow the player's choices to one button at a time while camera
 * and interactables are blocked, so the order of blocking, pointing and unblocking matters.
 */
#include "game/tutorial/lessons/NewParkLessons.h"

#include "engine/lifecycle/frame/CorountineHelper.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/GlobalDefines.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/map/ScreenOverlayMap.h"
#include "game/ui/screens/research/ScreenOverlayResearchSendSub.h"
#include "game/ui/screens/research/ScreenOverlaySpeedUpResearch.h"
#include "game/ui/screens/shop/ScreenOverlayShop.h"

namespace Velmor {

namespace {

constexpr int INVESTMENT_AMOUNT = 8000;

bool IsMapShowing()
{
    return ScreenHelper::IsScreenShowing(ScreenOverlayMap::_pInstance());
}

/// The HUD stays up for a moment after the next park has been asked for.
bool IsParkLoading()
{
    // Missing park info counts as still loading, so callers wait until info exists and matches the
    // park asked for.
    const ParkData::ParkInfo* running = ParkManager::_pParkInfo();
    return !running || running->_park != GameController::_pCurrentPark();
}

} // namespace

// Earning the second park

void FtueModuleNewParkRating::Initialise()
{
    // Without park data or a rainforest entry the requirement stays 0, which a rating of 0 already
    // meets.
    const Handle<ParkData>& parks = GameData::_pParkData();
    if (const ParkData::ParkInfo* rainforest = parks ? parks->GetParkInfo(EPark::RAINFOREST) : nullptr)
        _requiredParkRating = rainforest->_requiredParkRating;
}

bool FtueModuleNewParkRating::CanStart()
{
    if (GameController::_pCurrentPark() != GameController::FIRST_PARK || !ParkManager::_pIsInitialised() ||
        ParkManager::_pParkRating() < _requiredParkRating || !GameController::_pInstance() ||
        ParkManager::_pState() != EParkState::OPEN)
        return false;
    // With the rainforest already unlocked there is nothing left to lead to, so Skip's result is
    // the answer.
    return GameController::IsParkUnlocked(EPark::RAINFOREST) ? Skip() : true;
}

void FtueModuleNewParkRating::OnFinish()
{
    // An open map keeps the clock paused, and resumes it itself.
    if (!IsMapShowing())
        ParkManager::UnPauseTime();
    UnBlockCamera();
}

Routine FtueModuleNewParkRating::Module()
{
    co_await WaitForHud();
    ParkManager::PauseTime(true);
    BlockCamera();
    BlockAllInteractables();
    co_await Say({{DIALOG_1_LOCAL, HAPPY}, {DIALOG_2_LOCAL, NEUTRAL}, {DIALOG_3_LOCAL, HAPPY}});

    // DisableAllButtonsExcept hands back the one button it leaves enabled, and PointAt takes it
    // from there.
    if (!PointAt(DisableAllButtonsExcept(GlobalDefines::MAP_HUD_BTN)))
        co_return;
    // Whatever else opens now would cover the button for good.
    while (!IsMapShowing()) {
        // Repeated each frame, so a screen or interaction that opens during the wait is closed on
        // the next pass.
        InteractionManager::ForceEndInteraction();
        ScreenHelper::EndScreenFlow(ScreenOverlayResearchSendSub::_pInstance());
        ScreenHelper::EndScreenFlow(ScreenOverlaySpeedUpResearch::_pInstance());
        co_await NextFrame();
    }
    HideHand();
    co_await SayOver(ScreenOverlayMap::_pInstance(), {{DIALOG_4_LOCAL, HAPPY}, {DIALOG_5_LOCAL, NEUTRAL}});
    Finish();
}

// Moving in

bool FtueModuleNewParkPurchased::CanStart()
{
    return GameController::_pInstance() && GameController::IsParkUnlocked(EPark::RAINFOREST) && Skip();
}

Routine FtueModuleNewParkPurchased::Module()
{
    const auto map = ScreenOverlayMap::_pInstance();
    co_await SayOver(map, {{DIALOG_1_LOCAL, LAUGH}});
    const Handle<ProjectButton> visit = map ? map->GetParkVisitBtn(EPark::RAINFOREST) : nullptr;
    DisableAllButtonsExcept(visit);
    if (!PointAt(visit))
        co_return;
    // The map must close first, then the running park must match the chosen one. Without the
    // second wait, WaitForHud could be satisfied by the HUD of the park being left.
    co_await While(&IsMapShowing);
    HideHand();
    co_await While(&IsParkLoading);
    co_await WaitForHud();

    ParkManager::PauseTime(true);
    // Set up before the dialogue, because CollectInvestment waits for the investment to disappear
    // and would end at once if there were none.
    InvestmentManager::_pInstance()->SetupNewInvestment(INVESTMENT_AMOUNT, false, "");
    // Clearing has to come before BlockCamera, or it could drop this lesson's own request as well.
    CameraController::ClearCameraBlockRequests();
    BlockCamera();
    BlockAllInteractables();
    co_await Say(
        {{DIALOG_2_LOCAL, NEUTRAL}, {DIALOG_3_LOCAL, HAPPY}, {DIALOG_4_LOCAL, LAUGH}, {DIALOG_5_LOCAL, HAPPY}});
    co_await CollectInvestment();
    Finish();
}

Routine FtueModuleNewParkPurchased::CollectInvestment()
{
    const auto shop = ScreenOverlayShop::_pInstance();
    // The map step left only the visit button enabled, so that limit is lifted before the choice
    // is narrowed to the shop.
    EnableAllButtons();
    ScreenHud::_pInstance()->ShowMainContent();
    if (!PointAt(DisableAllButtonsExcept(GlobalDefines::HUD_SHOP_BTN)))
        co_return;
    co_await Until([shop] { return ScreenHelper::IsScreenShowing(shop); });
    HideHand();

    shop->SnapToTab(ShopTab::EShopTab::INVESTOR);
    UnBlockAllInteractables();
    UnBlockCamera();
    const Handle<ProjectButton> payout = DisableAllButtonsExcept(GlobalDefines::SHOP_INVESTOR_SUPPORT_BTN);
    HoldListOf(payout);
    co_await CorountineHelper::_pWaitForHalfSecond();
    // A false result here, or at the shop button above, ends only this routine; Module still goes
    // on to Finish.
    if (PointAt(payout))
        co_await While([] { return InvestmentManager::_pInstance()->_pHasInvestment(); });
}

} // namespace Velmor
