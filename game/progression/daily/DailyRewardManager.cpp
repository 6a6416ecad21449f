/*
 * Works out which reward of a repeating cycle is due, and pays it once. Opening the app loads the
 * index and the claimed flag, and moves one step on if the claim was on an earlier day; closing
 * stores the day unless a claim has fixed it. The save data carries these three values between
 * sessions, while _currentReward is picked again from the cycle and the state of research. A claim
 * that brings points or a discovery ends in a routine that shows the research screen.
 */
#include "game/progression/daily/DailyRewardManager.h"

#include "engine/lifecycle/time/InternetTime.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/data/AreaItemData.h"
#include "game/park/camera/CameraController.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/daily/DailyRewardData.h"
#include "game/progression/research/ResearchManager.h"
#include "game/ui/hud/HudDailyRewards.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/Payout.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"
#include "platform/scene/Scenes.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace Velmor {

namespace {

constexpr float HUD_FADE_SECONDS = 0.5f;

std::span<const Handle<DailyReward>> Cycle()
{
    const Handle<DailyRewardData> data = GameData::_pDailyRewardData();
    return data ? data->_rewards : std::span<const Handle<DailyReward>>();
}

int WrapIndex(int index)
{
    const int count = static_cast<int>(Cycle().size());
    // The remainder keeps its sign in C++, hence the second step: with 7 rewards, 7 wraps to 0 and
    // -1 to 6. An empty cycle gives 0 and avoids a division by zero.
    return count > 0 ? (index % count + count) % count : 0;
}

bool CanGivePoints(const DailyReward& reward)
{
    return ResearchManager::_pExists() && ResearchManager::_pInstance()->CanGiveResearchPoints(reward._researchPoints);
}

Handle<AreaItemData> FindUndiscoveredCreature()
{
    Handle<AreaItemData> creature;
    if (ResearchManager::_pExists())
        ResearchManager::_pInstance()->TryGetNewDiscoveredFishReward(creature);
    return creature;
}

bool IsValidFallback(Handle<DailyReward> fallback)
{
    if (!fallback)
        return false;
    // Stricter than the check on the main reward, as completed research also rules out points.
    // CanGivePoints must come first: it checks that the manager exists before the instance is
    // used.
    if (fallback->_researchPoints > 0)
        return CanGivePoints(*fallback) && !ResearchManager::_pInstance()->IsAllResearchComplete();
    return !fallback->_newFishDiscovery || FindUndiscoveredCreature();
}

void StoreToday()
{
    SaveDataFacade::SetDateTime(GlobalDefines::SK_DAILY_REWARD_LAST_SESSION_DATE, InternetTime::_pFallbackToday());
}

} // namespace

Handle<DailyRewardManager> DailyRewardManager::_pInstance()
{
    if (!_instance)
        _instance = Scenes::FindComponent<DailyRewardManager>();
    return _instance;
}

void DailyRewardManager::Created()
{
    static bool hasDebugPage = false;
    // The page is registered once per run, even if the component is created again. Its button
    // therefore looks up the manager at each press and does not hold on to this one.
    if (std::exchange(hasDebugPage, true))
        return;
    const auto page = std::make_shared<BrellowDebugMenu>("Daily Rewards");
    page->AddButton("Next Reward", [] {
        if (const Handle<DailyRewardManager> manager = _pInstance())
            manager->MoveToNextReward();
    });
    BrellowDebugMenuManager::RegisterRootDebugMenu(page);
}

void DailyRewardManager::OnStartInitialising()
{
    // The reward has to be picked before the flag and the event tell others that it is ready.
    OnAppOpen();
    _isInitialised = true;
    _OnInitialised.Raise();
    _initState = InitialisationState::FINISHED;
}

void DailyRewardManager::AppPaused(bool paused)
{
    if (paused)
        OnAppClose();
    else if (_isInitialised)
        OnAppOpen();
}

void DailyRewardManager::OnAppOpen()
{
    _currentRewardIndex = WrapIndex(SaveDataFacade::GetInt(GlobalDefines::SK_DAILY_REWARD_INDEX));
    _isClaimed = SaveDataFacade::GetBool(GlobalDefines::SK_DAILY_REWARD_CLAIMED);

    const DateTime today = InternetTime::_pFallbackToday();
    // Today is the default, so a save without a date counts as zero days and does not move the
    // cycle.
    const DateTime lastDay = SaveDataFacade::GetDateTime(GlobalDefines::SK_DAILY_REWARD_LAST_SESSION_DATE, today);
    // An unclaimed reward waits, however many days pass. One claimed on the 3rd gives way on the
    // 5th to the next in the cycle, one step for the two days. A clock that was set back gives a
    // negative number and counts as the same day.
    if (!_isClaimed || (today - lastDay).Days() <= 0)
        return RefreshCurrentReward();

    // This changes only the members, so the new index and flag have to be stored afterwards.
    MoveToNextReward();
    SaveDataFacade::SetInt(GlobalDefines::SK_DAILY_REWARD_INDEX, _currentRewardIndex);
    SaveDataFacade::SetBool(GlobalDefines::SK_DAILY_REWARD_CLAIMED, false);
    StoreToday();
}

// Before the evaluation has run, today's date would hide the new day from it. After a claim the stored day is the
// claim's, so that a close past midnight does not hold the next reward back for another day.
void DailyRewardManager::OnAppClose()
{
    const bool keepsClaimDay = SaveDataFacade::GetBool(GlobalDefines::SK_DAILY_REWARD_CLAIMED) &&
                               SaveDataFacade::HasKey(GlobalDefines::SK_DAILY_REWARD_LAST_SESSION_DATE);
    if (_isInitialised && !keepsClaimDay)
        StoreToday();
}

void DailyRewardManager::MoveToNextReward()
{
    _currentRewardIndex = WrapIndex(_currentRewardIndex + 1);
    _isClaimed = false;
    RefreshCurrentReward();
}

void DailyRewardManager::RefreshCurrentReward()
{
    _currentReward = Cycle().empty() ? nullptr : ValidateReward(Cycle()[WrapIndex(_currentRewardIndex)]);
}

bool DailyRewardManager::IsRewardClaimed(int index) const
{
    // With the current index at 2, rewards 0 and 1 count as claimed, 2 depends on the flag, and 3
    // does not.
    return index < _currentRewardIndex || (index == _currentRewardIndex && _isClaimed);
}

Handle<DailyReward> DailyRewardManager::ValidateReward(Handle<DailyReward> reward)
{
    if (!reward)
        return {};
    const bool lacksPoints = reward->_researchPoints > 0 && !CanGivePoints(*reward);
    const bool lacksDiscovery = reward->_newFishDiscovery && !FindUndiscoveredCreature();
    if (!lacksPoints && !lacksDiscovery)
        return reward;
    // Takes the first fallback that fits, without looking at that one's own fallbacks. If none
    // fits, the original reward stands.
    const auto fallback = std::ranges::find_if(reward->_fallbackRewards, IsValidFallback);
    return fallback != reward->_fallbackRewards.end() ? *fallback : reward;
}

void DailyRewardManager::ClaimCurrentReward(Handle<SceneObject> originRect)
{
    if (!_currentReward || _isClaimed)
        return;
    // Marked before the payout, so that a second call returns at the check above.
    _isClaimed = true;
    SaveDataFacade::SetBool(GlobalDefines::SK_DAILY_REWARD_CLAIMED, true);
    // Each park evaluates the cycle as it loads: with an older date there, a park switch would bring the next reward.
    StoreToday();

    const DailyReward& reward = *_currentReward;
    if (reward._gems > 0)
        Payout::PayGems(reward._gems, originRect);
    if (reward._numHoursIncome > 0) {
        double earnings = 0;
        ParkManager::TryCalculateOfflineEarnings(TimeSpan::FromHours(reward._numHoursIncome), earnings);
        Payout::PayMoney(earnings, originRect);
    }

    // Looked up once, so that the creature handed to the screen is also the one that decides
    // whether the routine runs. It is null when nothing is left to discover.
    const Handle<AreaItemData> discovery = reward._newFishDiscovery ? FindUndiscoveredCreature() : nullptr;
    if (reward._researchPoints > 0)
        ScreenOverlayResearchRewards::OnGiveDailyRewardResearchPoints(reward._researchPoints);
    if (discovery)
        ScreenOverlayResearchRewards::OnGiveDailyRewardNewDiscovery(discovery);
    if (reward._researchPoints > 0 || discovery)
        StartRoutine(RewardSequence());
}

Routine DailyRewardManager::RewardSequence()
{
    const Handle<ScreenHud> hud = ScreenHud::_pInstance();
    // Time stays paused until the screen has closed. The resume at the end of the routine is the
    // counterpart.
    ParkManager::PauseTime();
    if (hud)
        hud->HideMainContent(HUD_FADE_SECONDS);
    ScreenHelper::ShowScreen(ScreenOverlayResearchRewards::_pInstance(), true);
    if (ResearchManager::_pExists())
        ResearchManager::_pInstance()->ActivateDailyRewardCamera();

    // Gives the screen a frame to open, since the wait below ends as soon as it is not showing.
    co_await NextFrame();
    co_await While([] { return ScreenHelper::IsScreenShowing(ScreenOverlayResearchRewards::_pInstance()); });

    if (const Handle<CameraController> camera = CameraController::_pInstance())
        camera->ResetCamera();
    if (hud)
        hud->ShowMainContent();
    ParkManager::UnPauseTime();
}

void DailyRewardManager::TryShowDailyRewardsScreen()
{
    // Research must be ready too, because the choice between a reward and its fallback depends on
    // it.
    const bool isReady =
        _isInitialised && ResearchManager::_pExists() && ResearchManager::_pInstance()->_pIsInitialised();
    if (const Handle<HudDailyRewards> button = HudDailyRewards::_pInstance(); button && isReady && !_isClaimed)
        button->OnPressed();
}

} // namespace Velmor
