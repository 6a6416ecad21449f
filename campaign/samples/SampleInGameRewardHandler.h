#pragma once

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/presentation/claims/SamplePendingClaimCache.h"

#include <queue>

namespace VantrixOrbiqSDK {

class OrbiqInGameRewardPopup;

/// Announces each in-game reward once, and tells the server until that confirms the claim.
class SampleInGameRewardHandler : public Component {
public:
    static void Describe(Type<SampleInGameRewardHandler>& type);

    /// Rewards wait their turn while any campaign popup is open.
    void NotifyReward(const OptionalText& userId, const InGameRewardPtr& reward);

protected:
    /// For a game to pay the reward, before it is announced. The sample has no wallet.
    virtual void GrantRewardToPlayer(const InGameRewardPtr&) {}

private:
    using CampaignIds = SamplePendingClaimCache::CampaignIds;

    struct RewardQueueItem {
        std::string UserId;
        InGameRewardPtr Reward;
    };

    static constexpr std::string_view CACHE_FILE_NAME = "OrbiqPendingClaims.odb";
    /// Real time, after a network error.
    static constexpr float RETRY_SECONDS = 120;

    void Started() override;
    void Tick() override;

    void RequestClaimInGameRewardsImmediately(const std::string& userId, const CampaignIds& campaignIds);
    Routine RequestClaimInGameRewardsAfter(std::string userId, CampaignIds campaignIds, float delaySeconds);
    void OnClaimInGameRewardsCompleted(const OptionalText& userId, const CampaignIds& campaignIds,
                                       OrbiqConnectResponseCode responseCode, const std::string& message);

    /// By user and campaign. A notification that the server sent before it took the claim may be read after it.
    inline static std::set<std::pair<std::string, std::string>> _confirmedClaims;

    Handle<OrbiqInGameRewardPopup> _rewardPopup;
    std::queue<RewardQueueItem> _rewardQueue;
    SamplePendingClaimCache _cache;
};

} // namespace VantrixOrbiqSDK
