/*
 * Fills the HUD's goal slots and keeps their progress current. The first OnShowScreen fills them
 * and subscribes to the goal and park events; later calls update progress, after a refill if the
 * park has been switched.
 */
#include "game/ui/hud/HudGoalsController.h"

#include "game/park/hub/ParkManager.h"
#include "game/progression/goals/GoalController.h"
#include "game/ui/screens/goals/GoalSlot.h"

namespace Velmor {

void HudGoalsController::Describe(Type<HudGoalsController>& type)
{
    type.Field("_slots", &HudGoalsController::_slots);
}

void HudGoalsController::OnShowScreen()
{
    if (_isSubscribed) {
        if (_reInitGoals)
            RefillUnlessClaiming();
        return UpdateProgress();
    }
    _isSubscribed = true;
    Initialise();
    GoalController::_OnInitialised.Add(this, &HudGoalsController::Initialise);
    GoalController::_GoalsUpdated.Add(this, &HudGoalsController::UpdateProgress);
    GoalController::_OnGoalClaimed.Add(this, &HudGoalsController::RefillUnlessClaiming);
    ParkManager::_OnSwitchPark.Add(this, &HudGoalsController::OnParkSwitched);
}

void HudGoalsController::Initialise()
{
    GoalSlot::FillWithActiveGoals(_slots);
}

void HudGoalsController::RefillUnlessClaiming()
{
    // A refill covers all the slots, so it is skipped while any of them is still claiming. An
    // empty list counts as none claiming.
    if (std::ranges::none_of(_slots, &GoalSlot::_pIsClaiming))
        Initialise();
}

void HudGoalsController::UpdateProgress()
{
    for (const Handle<GoalSlot>& slot : _slots)
        slot->UpdateProgress();
}

void HudGoalsController::OnParkSwitched()
{
    // The slots are emptied at once, but the refill waits for the next OnShowScreen or a goal
    // event.
    _reInitGoals = true;
    for (const Handle<GoalSlot>& slot : _slots)
        slot->ClearGoalSlot();
}

} // namespace Velmor
