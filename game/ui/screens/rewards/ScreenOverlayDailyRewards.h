#pragma once

#include "game/ui/screens/Overlay.h"

namespace BrellowEngine {
class PrefabPool;
} // namespace BrellowEngine

namespace Velmor {

class DailyRewardUISlot;

/// The calendar of daily rewards, from which today's is claimed.
class ScreenOverlayDailyRewards : public Overlay<ScreenOverlayDailyRewards> {
public:
    static void Describe(Type<ScreenOverlayDailyRewards>& type);

    void OnBtnClaim();
    void OnBtnClose() { Close(); }

private:
    void OnInitialise() override;
    void OnShowOverlay() override;
    void OnExitScreen() override;
    void Tick() override;
    void PopulateSlots();
    void UpdateClaimButton();

    Handle<PrefabPool> _slotPool;
    Handle<SceneObject> _rewardsRoot;
    Handle<SceneObject> _claimBtn;

    /// By day, as two days may give the same reward.
    std::unordered_map<int, Handle<DailyRewardUISlot>> _rewardToSlotDict;
};

} // namespace Velmor
