/*
 * Lists the reward days as pooled slots and claims the current one. Showing the overlay refreshes
 * the manager, builds a slot per valid day and sets the claim button; leaving it returns the slots
 * to the pool. The claim button and a slot's press both end in OnBtnClaim, which finds the slot
 * through _rewardToSlotDict.
 */
#include "game/ui/screens/rewards/ScreenOverlayDailyRewards.h"

#include "game/park/data/GameData.h"
#include "game/progression/daily/DailyRewardData.h"
#include "game/progression/daily/DailyRewardManager.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/screens/PoolRows.h"
#include "game/ui/screens/WidgetMotion.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/rewards/DailyRewardUISlot.h"

namespace Velmor {

void ScreenOverlayDailyRewards::Describe(Type<ScreenOverlayDailyRewards>& type)
{
    type.Base<ScreenBase>();
    type.Field("_slotPool", &ScreenOverlayDailyRewards::_slotPool);
    type.Field("_rewardsRoot", &ScreenOverlayDailyRewards::_rewardsRoot);
    type.Field("_claimBtn", &ScreenOverlayDailyRewards::_claimBtn);
    type.Method("OnBtnClaim", &ScreenOverlayDailyRewards::OnBtnClaim);
    type.Method("OnBtnClose", &ScreenOverlayDailyRewards::OnBtnClose);
}

void ScreenOverlayDailyRewards::OnInitialise()
{
    Overlay::OnInitialise();
    // The pool has to be ready before PopulateSlots takes rows from it.
    _slotPool->Initialize();
}

void ScreenOverlayDailyRewards::OnShowOverlay()
{
    PopulateSlots();
    UpdateClaimButton();
}

void ScreenOverlayDailyRewards::OnExitScreen()
{
    Overlay::OnExitScreen();
    _slotPool->ReturnAllToPool();
    // The slots are back in the pool, so the map must not keep pointing at them.
    _rewardToSlotDict.clear();
}

void ScreenOverlayDailyRewards::Tick()
{
    Overlay::Tick();
    if (FtueController::_pIsFtueActive())
        Close();
}

void ScreenOverlayDailyRewards::PopulateSlots()
{
    const Handle<DailyRewardManager> manager = DailyRewardManager::_pInstance();
    const Handle<DailyRewardData> data = GameData::_pDailyRewardData();
    if (!manager || !data || !_rewardsRoot)
        return;

    // Must come before the loop, because each slot's Setup compares its day with the manager's
    // current index.
    manager->RefreshCurrentReward();
    _rewardToSlotDict.clear();
    for (int day = 0; day < std::ssize(data->_rewards); ++day) {
        const Handle<DailyReward> reward = DailyRewardManager::ValidateReward(data->_rewards[day]);
        const Handle<SceneObject> row = reward ? Widgets::TakeRow(*_slotPool, _rewardsRoot) : nullptr;
        // A day without a valid reward or a row is skipped, but the later days keep their own
        // numbers.
        if (!row)
            continue;
        const Handle<DailyRewardUISlot> slot = row->GetComponent<DailyRewardUISlot>();
        slot->Setup(reward, day, manager->IsRewardClaimed(day));
        _rewardToSlotDict[day] = slot;
        // The last argument grows with the day, 0.25 for day 0 and 0.55 for day 3, so the rows do
        // not all move alike.
        Widgets::Punch(row, Vec3(0.2f), 0.5f, 2, 1, 0.25f + 0.1f * static_cast<float>(day));
    }
}

void ScreenOverlayDailyRewards::UpdateClaimButton()
{
    const Handle<DailyRewardManager> manager = DailyRewardManager::_pInstance();
    Widgets::Show(_claimBtn, manager && !manager->IsCurrentRewardClaimed());
}

void ScreenOverlayDailyRewards::OnBtnClaim()
{
    const Handle<DailyRewardManager> manager = DailyRewardManager::_pInstance();
    const Handle<DailyReward> reward = manager ? manager->GetCurrentReward() : nullptr;
    if (!reward || !IsOpen())
        return;

    // A day that was skipped yields an empty handle here, and the check below then claims nothing.
    const Handle<DailyRewardUISlot> slot = _rewardToSlotDict[manager->_pCurrentRewardIndex()];
    if (slot && !manager->IsCurrentRewardClaimed()) {
        manager->ClaimCurrentReward(&slot->Owner());
        slot->OnClaimed();
        // The reward was fetched before the claim, so this still tests the one just given,
        // whatever the manager holds as current by now.
        if (reward->_newFishDiscovery || reward->_researchPoints > 0)
            Close();
    }
    // Hides the claim button after a claim, so it cannot be pressed for the same reward again.
    UpdateClaimButton();
}

} // namespace Velmor
