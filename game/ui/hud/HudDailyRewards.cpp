/*
 * Shows the daily rewards button once the research tutorial is complete and no tutorial is
 * running, and opens the rewards overlay on a press. Tick polls the button's visibility every
 * frame, while the pip changes only when UpdateNotification runs: at creation, on the manager's
 * initialised event, and as the callback given to ShowScreen.
 */
#include "game/ui/hud/HudDailyRewards.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/rewards/ScreenOverlayDailyRewards.h"

namespace Velmor {

namespace {

constexpr auto REQUIRED_COMPLETE_FTUE_MODULE = EModuleType::RESEARCH;

} // namespace

void HudDailyRewards::Describe(Type<HudDailyRewards>& type)
{
    type.Field("_btn", &HudDailyRewards::_btn);
    type.Field("_notification", &HudDailyRewards::_notification);
    type.Method("OnPressed", &HudDailyRewards::OnPressed);
}

void HudDailyRewards::Created()
{
    DailyRewardManager::_OnInitialised.Add(this, &HudDailyRewards::UpdateNotification);
    UpdateNotification();
}

void HudDailyRewards::Enabled()
{
    // Hidden until the first Tick has checked the conditions, so that the button does not flash up
    // during a tutorial.
    Widgets::Show(_btn, false);
}

void HudDailyRewards::Tick()
{
    Widgets::Show(_btn, FtueController::IsModuleComplete(REQUIRED_COMPLETE_FTUE_MODULE) &&
                            !FtueController::_pIsFtueActive() && DailyRewardManager::_pInstance());
}

void HudDailyRewards::OnPressed()
{
    ScreenHelper::ShowScreen(ScreenOverlayDailyRewards::_pInstance(), true, {},
                             {this, &HudDailyRewards::UpdateNotification});
}

void HudDailyRewards::UpdateNotification()
{
    // Without a manager the pip keeps its last state.
    if (const Handle<DailyRewardManager> rewards = DailyRewardManager::_pInstance())
        Widgets::Show(_notification, !rewards->IsCurrentRewardClaimed());
}

} // namespace Velmor
