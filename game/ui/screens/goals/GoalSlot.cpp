/*
 * Shows one goal on a card and carries out its claim. Setup fills the card, UpdateProgress
 * refreshes it, and OnClaimPressed has the controller pay the goal and starts ClaimRoutine, which
 * locks the buttons, flies the reward and slides the card out and back. While _isClaiming is set,
 * further taps are ignored and a list that watches claims leaves the slot alone. Every claim ends
 * in EndClaim, called by the routine or by Disabled when the slot is switched off midway, and it
 * puts _nextGoal in place or empties the slot.
 */
#include "game/ui/screens/goals/GoalSlot.h"

#include "engine/ui/screens/ScreenHelper.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/GlobalDefines.h"
#include "game/progression/goals/GoalController.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/Payout.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "game/ui/screens/goals/ScreenOverlayGoals.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"

namespace Velmor {

using Widgets::SetText;
using Widgets::Show;

namespace {

// As long as the half-second wait in ClaimRoutine, so the card has gone by the time it is turned
// back.
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float SLID_OUT_X = -1000;

} // namespace

void GoalSlot::Describe(Type<GoalSlot>& type)
{
    type.Field("_panel", &GoalSlot::_panel);
    type.Field("_card", &GoalSlot::_card);
    type.Field("_canvasGroup", &GoalSlot::_canvasGroup);
    type.Field("_icon", &GoalSlot::_icon);
    type.Field("_tick", &GoalSlot::_tick);
    type.Field("_descText", &GoalSlot::_descText);
    type.Field("_rewardText", &GoalSlot::_rewardText);
    type.Field("_progressText", &GoalSlot::_progressText);
    type.Field("_claimBtn", &GoalSlot::_claimBtn);
    type.Field("_progressPanel", &GoalSlot::_progressPanel);
    type.Field("_cashIcon", &GoalSlot::_cashIcon);
    type.Field("_gemIcon", &GoalSlot::_gemIcon);
    type.Field("_progressBar", &GoalSlot::_progressBar);
    type.Method("OnClaimPressed", &GoalSlot::OnClaimPressed);
    type.Method("OnCTAPressed", &GoalSlot::OnCTAPressed);
}

// Checks the sizes before it touches a slot, so a list that is too short keeps what it showed.
// With 3 goals and 5 slots, the first 3 are set up in the goals' order and the last 2 are cleared.
bool GoalSlot::FillWithActiveGoals(const std::vector<Handle<GoalSlot>>& slots)
{
    const GoalController::ActiveGoals& goals = GoalController::GetActiveGoals();
    if (slots.size() < goals.size()) {
        Log::Error("[ScreenOverlayGoals]  not enough slots for goals!");
        return false;
    }
    auto slot = slots.begin();
    for (const auto& [goal, isClaimable] : goals) {
        (*slot)->Owner().SetActive(true);
        (*slot++)->Setup(goal, isClaimable);
    }
    for (; slot != slots.end(); ++slot)
        (*slot)->ClearGoalSlot();
    return true;
}

void GoalSlot::Created()
{
    GoalController::_OnGoalReadyToClaim.Add(this, &GoalSlot::OnGoalReadyToClaim);
    // Keeps the lip of the layout, because ShowWhetherItLeads writes 0 over it for a goal without
    // a place and needs the old value to raise the card again.
    if (const Handle<Panel> tile = _card ? _card->GetComponent<Panel>() : nullptr)
        _raisedLip = tile->Style().lip;
}

// Its routine has just ended with it, and nobody else would unlock the buttons.
void GoalSlot::Disabled()
{
    if (!_isClaiming)
        return;
    // Zero seconds puts a card that was caught halfway back at x 0 and fully opaque, ready for the
    // next time the slot is shown.
    Slide(0, 1, 0);
    EndClaim();
}

// The goal must not be null; a slot without one goes through ClearGoalSlot instead.
void GoalSlot::Setup(Handle<Goal> goal, bool isClaimable)
{
    // Whatever a claim was about to show is out of date.
    _goal = _nextGoal = goal;
    SetText(_descText, goal->GetDescription());
    // Money comes first and gems count only when there is no money; ClaimRoutine picks what flies
    // by the same test.
    SetText(_rewardText, "+" + Widgets::Amount(goal->_money > 0 ? goal->_money : goal->_gems));
    if (goal->_icon)
        Widgets::SetSprite(_icon, goal->_icon);
    Show(_cashIcon, goal->_money > 0);
    Show(_gemIcon, goal->_gems > 0);
    Show(_progressPanel, !isClaimable);
    ShowClaimable(isClaimable);
    ShowWhetherItLeads(GoalController::HasPlace(*goal));
    UpdateProgress();
}

// A goal of stands, shown animals or the rating is a plain card that takes no tap: a tap would lead nowhere.
void GoalSlot::ShowWhetherItLeads(bool hasPlace)
{
    if (!_card)
        return;
    if (const Handle<ProjectButton> button = _card->GetComponent<ProjectButton>())
        button->SetEnabled(hasPlace);
    if (const Handle<Panel> tile = _card->GetComponent<Panel>())
        tile->Style().lip = hasPlace ? _raisedLip : 0;
}

void GoalSlot::ShowClaimable(bool isClaimable)
{
    Show(_claimBtn, isClaimable);
    Show(_tick, isClaimable);
    Show(_progressText, !isClaimable);
}

void GoalSlot::UpdateProgress()
{
    if (!_goal)
        return;
    SetText(_progressText, GoalController::GetGoalProgressStr(_goal));
    if (_progressBar)
        _progressBar->SetLocalScale({GoalController::GetGoalProgress(_goal), 1, 1});
}

void GoalSlot::ClearGoalSlot()
{
    _goal = _nextGoal = {};
    Owner().SetActive(false);
}

// Each slot hears of every goal that becomes ready, so it answers only for its own.
void GoalSlot::OnGoalReadyToClaim(Handle<Goal> goal)
{
    if (goal == _goal)
        ShowClaimable(true);
}

void GoalSlot::OnCTAPressed()
{
    if (!_goal || _isClaiming)
        return;
    // The list would cover what the goal leads to.
    ScreenHelper::EndScreenFlow(GetComponentInParents<ScreenOverlayGoals>());
    GoalController::OnGoalSlotCTAPressed(_goal);
}

void GoalSlot::OnClaimPressed()
{
    if (_isClaiming || !IsActiveAndEnabled() || !GoalController::CanClaimGoal(_goal))
        return;
    // Set before the goal is paid, so that a list told of the claim meanwhile sees this slot as
    // busy and does not refill it.
    _isClaiming = true;
    GoalController::ClaimGoal(_goal, _nextGoal);
    Show(_claimBtn, false);
    StartRoutine(ClaimRoutine());
}

// With a successor, the claim lasts two waits of 0.5 seconds, one for the payout and one for the
// slide out. The slide back then starts, and EndClaim refills the card as it begins to move, so
// the new goal is what comes in.
Routine GoalSlot::ClaimRoutine()
{
    ProjectButton::DisableAllButtons();
    if (_goal->_money > 0)
        Payout::FlyMoney(_claimBtn);
    else
        Payout::FlyGems(_claimBtn, _goal->_gems);
    Payout::PlaySound(GlobalDefines::AUDIO_GROUP_CASH);
    co_await _waitHalfSecond;

    if (_nextGoal && _canvasGroup && _panel) {
        Slide(SLID_OUT_X, 0, SLIDE_SECONDS);
        co_await _waitHalfSecond;
        Slide(0, 1, SLIDE_SECONDS);
    }
    EndClaim();
}

// The flag is cleared first: ClearGoalSlot switches the object off, and Disabled would otherwise
// end the claim a second time.
void GoalSlot::EndClaim()
{
    _isClaiming = false;
    ProjectButton::EnableAllButtons();
    if (_nextGoal)
        Setup(_nextGoal, GoalController::CanClaimGoal(_nextGoal));
    else
        ClearGoalSlot();
}

void GoalSlot::Slide(float x, float alpha, float seconds)
{
    if (!_canvasGroup || !_panel)
        return;
    // Running tweens are stopped first, or the slide out and the slide back could pull the same
    // panel both ways.
    Tween::KillAll(_canvasGroup);
    Tween::KillAll(_panel);
    Tween::Fade(_canvasGroup, alpha, seconds);
    Tween::MoveAnchored(_panel, {x, _panel->AnchoredPosition().y}, seconds);
}

} // namespace Velmor
