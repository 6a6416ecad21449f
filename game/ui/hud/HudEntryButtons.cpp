/*
 * Runs the HUD buttons that open the goals, fishpedia, shop, map and settings overlays. Goals,
 * fishpedia and shop wait for the research tutorial module and decide in Tick whether their button
 * shows; map and settings have no such rule. Goals mixes events with polling: events keep the
 * ready-to-claim flag, and Tick turns that flag into a glow.
 */
#include "game/ui/hud/HudEntryButtons.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/goals/GoalController.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/goals/ScreenOverlayGoals.h"
#include "game/ui/screens/info/ScreenOverlaySettings.h"
#include "game/ui/screens/map/ScreenOverlayMap.h"
#include "game/ui/screens/research/ScreenOverlayFishpedia.h"
#include "game/ui/screens/shop/ScreenOverlayShop.h"

namespace Velmor {

namespace {

bool HasLearntResearch()
{
    return FtueController::IsModuleComplete(EModuleType::RESEARCH);
}

} // namespace

// Goals

void HudGoals::Describe(Type<HudGoals>& type)
{
    type.Field("_btnRect", &HudGoals::_btnRect);
    type.Field("_notification", &HudGoals::_notification);
    type.Field("_btnImg", &HudGoals::_btnImg);
    type.Method("OnPressed", &HudGoals::OnPressed);
}

void HudGoals::Created()
{
    Widgets::Show(_btnRect, false);
    GoalController::_OnGoalReadyToClaim.Add(this, [this] { SetReadyToClaim(true); });
    // A claim asks the controller again instead of clearing the flag, since another goal may still
    // be waiting: with two ready and one claimed, the pip stays on.
    GoalController::_OnGoalClaimed.Add(this, &HudGoals::RefreshReadyToClaim);
}

void HudGoals::Enabled()
{
    Widgets::Show(_btnRect, true);
    // Until the controller is initialised there is nothing to ask it, so the first refresh waits
    // for its event.
    if (GoalController::_pIsInitialised())
        RefreshReadyToClaim();
    else
        GoalController::_OnInitialised.AddOnce(this, &HudGoals::OnGoalsInitialised);
}

void HudGoals::Tick()
{
    const bool isShown = HasLearntResearch() && !FtueController::_pIsFtueActive() && GoalController::_pHasGoalData() &&
                         !GoalController::_pIsAllGoalsComplete();
    Widgets::Show(_btnRect, isShown);
    // The glow swings between clear and opaque with the clock, so at 1.25 seconds its alpha is
    // 0.75, on the way down. It is clear when nothing is ready.
    if (isShown && _btnImg)
        _btnImg->SetAlpha(_isGoalReadyToClaim ? Math::PingPong(static_cast<float>(Clock::Time()), 1) : 0);
}

void HudGoals::OnGoalsInitialised()
{
    GoalController::_OnInitialised.Remove(this, &HudGoals::OnGoalsInitialised);
    RefreshReadyToClaim();
}

void HudGoals::RefreshReadyToClaim()
{
    SetReadyToClaim(GoalController::IsAnyGoalReadyToClaim());
}

void HudGoals::SetReadyToClaim(bool isReady)
{
    _isGoalReadyToClaim = isReady;
    Widgets::Show(_notification, isReady);
}

void HudGoals::OnPressed()
{
    ScreenHelper::ShowScreen(ScreenOverlayGoals::_pInstance(), true);
}

// Fishpedia

void HudFishpedia::Describe(Type<HudFishpedia>& type)
{
    type.Field("_btn", &HudFishpedia::_btn);
    type.Method("OnPressed", &HudFishpedia::OnPressed);
}

void HudFishpedia::Created()
{
    // The or-assignment latches the flag: a later module other than RESEARCH leaves it true.
    FtueController::_OnModuleComplete.Add(
        this, [this](EModuleType module) { _isFtueResearchFtueModuleComplete |= module == EModuleType::RESEARCH; });
}

void HudFishpedia::Enabled()
{
    _isFtueResearchFtueModuleComplete = HasLearntResearch();
    if (!_isFtueResearchFtueModuleComplete)
        Widgets::Show(_btn, false);
}

void HudFishpedia::Tick()
{
    if (!_isFtueResearchFtueModuleComplete)
        return;
    // With no tutorial running and a park that is not open, neither branch applies and the button
    // keeps its last state. It is turned on only while the park is open.
    if (FtueController::_pIsFtueActive())
        Widgets::Show(_btn, false);
    else if (ParkManager::_pState() == EParkState::OPEN)
        Widgets::Show(_btn, true);
}

void HudFishpedia::OnPressed()
{
    ScreenHelper::ShowScreen(ScreenOverlayFishpedia::_pInstance(), true);
}

// Shop, map and settings

void HudShop::Describe(Type<HudShop>& type)
{
    type.Field("_btn", &HudShop::_btn);
    type.Field("_goNotificationPip", &HudShop::_goNotificationPip);
    type.Method("OnPressed", &HudShop::OnPressed);
}

void HudShop::Enabled()
{
    Widgets::Show(_btn, false);
}

void HudShop::Tick()
{
    // NEW_PARK_PURCHASED is the one tutorial module that does not hide the shop.
    const bool isShown =
        HasLearntResearch() &&
        (!FtueController::_pIsFtueActive() || FtueController::_pActiveModuleType() == EModuleType::NEW_PARK_PURCHASED);
    Widgets::Show(_btn, isShown);
    if (isShown) {
        // The manager can be missing; the pip is then hidden.
        const Handle<InvestmentManager> investments = InvestmentManager::_pInstance();
        Widgets::Show(_goNotificationPip, investments && investments->_pHasInvestment());
    }
}

void HudShop::OnPressed()
{
    ScreenHelper::ShowScreen(ScreenOverlayShop::_pInstance(), true);
}

void HudMap::Describe(Type<HudMap>& type)
{
    type.Method("OnPressed", &HudMap::OnPressed);
}

void HudMap::OnPressed()
{
    ScreenHelper::ShowScreen(ScreenOverlayMap::_pInstance(), true);
}

void HudSettings::Describe(Type<HudSettings>& type)
{
    type.Method("OnPressed", &HudSettings::OnPressed);
}

void HudSettings::OnPressed()
{
    ScreenHelper::ShowScreen(ScreenOverlaySettings::_pInstance(), true);
}

} // namespace Velmor
