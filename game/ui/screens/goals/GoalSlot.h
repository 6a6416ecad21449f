#pragma once

#include "game/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Platform {
class Group;
} // namespace Platform

namespace Velmor {

class Goal;

/// One goal in a list: its progress, and then its claim button. A claim slides the next goal into its place.
class GoalSlot : public Component {
public:
    static void Describe(Type<GoalSlot>& type);

    /// Gives each slot one of the active goals, and hides the rest. False, with an error, when there are too few.
    static bool FillWithActiveGoals(const std::vector<Handle<GoalSlot>>& slots);

    void Setup(Handle<Goal> goal, bool isClaimable);
    void UpdateProgress();
    void ClearGoalSlot();
    void OnClaimPressed();
    void OnCTAPressed();

    Handle<Goal> _pGoal() const { return _goal; }
    /// From just before the goal is paid until its successor is in place. A list with such a slot looks after itself;
    /// any other must be filled again when a goal is claimed.
    bool _pIsClaiming() const { return _isClaiming; }

private:
    void Created() override;
    void Disabled() override;
    void OnGoalReadyToClaim(Handle<Goal> goal);
    void ShowClaimable(bool isClaimable);
    void ShowWhetherItLeads(bool hasPlace);
    Routine ClaimRoutine();
    void Slide(float x, float alpha, float seconds);
    void EndClaim();

    /// Slides with the card in it. Not the card's own box, whose tweens its button stops whenever it is switched.
    Handle<Box> _panel;
    /// Leads to the goal's place, with its button, and looks raised where there is one.
    Handle<SceneObject> _card;
    Handle<Group> _canvasGroup;
    Handle<Image> _icon;
    Handle<SceneObject> _tick;
    Handle<Label> _descText;
    Handle<Label> _rewardText;
    Handle<Label> _progressText;
    Handle<SceneObject> _claimBtn;
    Handle<SceneObject> _progressPanel;
    Handle<SceneObject> _cashIcon;
    Handle<SceneObject> _gemIcon;
    /// Its horizontal scale is the progress.
    Handle<SceneObject> _progressBar;

    Handle<Goal> _goal;
    Handle<Goal> _nextGoal;
    /// The panel's lip, which makes a goal that leads somewhere look raised like a button.
    float _raisedLip = 0;
    bool _isClaiming = false;
    const Wait _waitHalfSecond = Seconds(0.5);
};

} // namespace Velmor
