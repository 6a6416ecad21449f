#pragma once

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/presentation/claims/InGameRewardGrants.h"
#include "campaign/presentation/claims/SamplePendingClaimCache.h"

#include <queue>

namespace VantrixOrbiqSDK {

class OrbiqInGameRewardPopup;

/// Announces each in-game reward once, and tells the server until that confirms the claim.
class SampleInGameRewardHandler : public Component {
public:
    static void Describe(Type<SampleInGameRewardHandler>& type);

    /// Rewards wait their turn while any campaign popup is open. The id of the notification that announced the
    /// reward tells a new grant from one that the server announces again.
    void NotifyReward(const OptionalText& userId, const InGameRewardPtr& reward,
                      const OptionalText& notificationId = {});

protected:
    /// A server may announce a reward again, after its claim or after a restart, so each grant is paid once, and a
    /// game keeps the record of the grants in the save that holds its wallet. The sample has no wallet, and keeps the
    /// record for as long as the process runs.
    virtual std::string ReadGrantRecord() { return _grantRecordOfThisRun; }
    /// For a game to pay the reward, before its claim is written and it is announced, and to store `grantRecord`,
    /// which already holds it as paid, in the same write as the payment: a kill then leaves both or neither.
    virtual void GrantRewardToPlayer(const InGameRewardPtr& /*reward*/, const std::string& grantRecord)
    {
        _grantRecordOfThisRun = grantRecord;
    }
    /// The server has confirmed claims, which stop being pending once the record says so.
    virtual void StoreGrantRecord(const std::string& grantRecord) { _grantRecordOfThisRun = grantRecord; }

private:
    using CampaignIds = SamplePendingClaimCache::CampaignIds;

    struct RewardQueueItem {
        std::string UserId;
        InGameRewardPtr Reward;
        OptionalText NotificationId;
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

    inline static std::string _grantRecordOfThisRun;

    Handle<OrbiqInGameRewardPopup> _rewardPopup;
    std::queue<RewardQueueItem> _rewardQueue;
    SamplePendingClaimCache _cache;
    InGameRewardGrants _grants;
};

} // namespace VantrixOrbiqSDK
