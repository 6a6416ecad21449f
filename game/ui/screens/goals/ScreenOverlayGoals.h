#pragma once

#include "game/ui/screens/Overlay.h"

namespace Velmor {

class GoalSlot;

/// The list of the park's active goals.
class ScreenOverlayGoals : public Overlay<ScreenOverlayGoals> {
public:
    static void Describe(Type<ScreenOverlayGoals>& type);

    void OnBtnClose() { Close(); }
    void UpdateProgress();

private:
    void OnRegisterScreen() override;
    void OnShowOverlay() override;
    void FillSlots();
    void OnGoalClaimed();
    void MarkStale() { _isInitialised = false; }

    std::vector<Handle<GoalSlot>> _slots;
    /// Whether the slots hold the active goals.
    bool _isInitialised = false;
};

} // namespace Velmor
