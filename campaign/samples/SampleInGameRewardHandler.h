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
    /// For a game to pay the reward, before its claim is written and it is announced. The sample has no wallet.
    /// A kill may come between the payment and the claim, so the server may announce a paid reward again after a
    /// restart: a game pays each (user, campaign) once, and may forget it once `RewardsClaimed` says the server has
    /// taken the claim.
    virtual void GrantRewardToPlayer(const std::string& /*userId*/, const InGameRewardPtr&) {}
    virtual void RewardsClaimed(const std::string& /*userId*/, const std::vector<std::string>& /*campaignIds*/) {}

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
