#pragma once

#include "game/Prelude.h"

namespace Velmor {

class GoalSlot;

/// The strip of active goals on the HUD.
class HudGoalsController : public Component {
public:
    static void Describe(Type<HudGoalsController>& type);

    void OnShowScreen();
    /// Fills the rows with the active goals.
    void Initialise();
    void UpdateProgress();

private:
    void RefillUnlessClaiming();
    void OnParkSwitched();

    std::vector<Handle<GoalSlot>> _slots;
    bool _isSubscribed = false;
    bool _reInitGoals = false;
};

} // namespace Velmor
