#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "game/progression/daily/DailyReward.h"

namespace Velmor {

/// Gives one reward a day. The cycle moves on at the first open on a later day than a claim, so none is ever skipped.
class DailyRewardManager : public Component, public InitialisationProxy::ITarget {
public:
    void OnStartInitialising() override;

    static Handle<DailyRewardManager> _pInstance();
    static bool _pIsInitialised() { return _isInitialised; }

    Handle<DailyReward> _pCurrentReward() const { return _currentReward; }
    Handle<DailyReward> GetCurrentReward() const { return _currentReward; }
    int _pCurrentRewardIndex() const { return _currentRewardIndex; }
    bool IsCurrentRewardClaimed() const { return _isClaimed; }
    bool IsRewardClaimed(int index) const;

    /// The reward itself, or the fallback that the state of research calls for.
    static Handle<DailyReward> ValidateReward(Handle<DailyReward> reward);
    /// Picks today's reward again, as research may have moved on since the app opened.
    void RefreshCurrentReward();
    /// The coins and gems fly from `originRect`. A claimed reward pays nothing.
    void ClaimCurrentReward(Handle<SceneObject> originRect);
    void TryShowDailyRewardsScreen();

    inline static Event<> _OnInitialised;

private:
    void Created() override;
    void Destroyed() override { _isInitialised = false; }
    void AppPaused(bool paused) override;
    void AppQuitting() override { OnAppClose(); }
    void OnAppOpen();
    static void OnAppClose();
    void MoveToNextReward();
    Routine RewardSequence();

    inline static Handle<DailyRewardManager> _instance;
    inline static bool _isInitialised = false;

    int _currentRewardIndex = 0;
    bool _isClaimed = false;
    Handle<DailyReward> _currentReward;
};

} // namespace Velmor
