/*
 * Fills its slots with the active goals once and afterwards only refreshes their progress when
 * shown. A change of park or a fresh start of the goals marks the slots stale, and the next
 * showing fills them again.
 */
#include "game/ui/screens/goals/ScreenOverlayGoals.h"

#include "game/park/hub/ParkManager.h"
#include "game/progression/goals/GoalController.h"
#include "game/ui/screens/goals/GoalSlot.h"

namespace Velmor {

void ScreenOverlayGoals::Describe(Type<ScreenOverlayGoals>& type)
{
    type.Base<ScreenBase>();
    type.Field("_slots", &ScreenOverlayGoals::_slots);
    type.Method("OnBtnClose", &ScreenOverlayGoals::OnBtnClose);
}

void ScreenOverlayGoals::OnRegisterScreen()
{
    Overlay::OnRegisterScreen();
    ParkManager::_OnSwitchPark.Add(this, &ScreenOverlayGoals::MarkStale);
    GoalController::_OnInitialised.Add(this, &ScreenOverlayGoals::MarkStale);
    GoalController::_OnGoalClaimed.Add(this, &ScreenOverlayGoals::OnGoalClaimed);
    GoalController::_GoalsUpdated.Add(this, &ScreenOverlayGoals::UpdateProgress);
}

void ScreenOverlayGoals::OnShowOverlay()
{
    if (_isInitialised)
        UpdateProgress();
    else
        FillSlots();
}

void ScreenOverlayGoals::FillSlots()
{
    // Stays false when there are too few slots, so the next showing tries again.
    _isInitialised = GoalSlot::FillWithActiveGoals(_slots);
}

void ScreenOverlayGoals::UpdateProgress()
{
    if (!_isInitialised)
        return;
    for (const Handle<GoalSlot>& slot : _slots)
        slot->UpdateProgress();
}

// A slot that is claiming brings in its own successor, and refilling would cut its animation
// short. A claim made elsewhere refills an open list at once and a closed one when it is next
// shown.
void ScreenOverlayGoals::OnGoalClaimed()
{
    if (std::ranges::any_of(_slots, [](Handle<GoalSlot> slot) { return slot->_pIsClaiming(); }))
        return;
    if (IsOpen())
        FillSlots();
    else
        MarkStale();
}

} // namespace Velmor
