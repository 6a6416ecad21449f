#pragma once

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/presentation/claims/InGameRewardGrants.h"
#include "campaign/presentation/claims/SamplePendingClaimCache.h"

#include <queue>

namespace VantrixOrbiqSDK {

class OrbiqInGameRewardPopup;

/// Pays and shows each in-game reward once, and tells the server until that confirms the claim. A server may announce
/// a reward again, after its claim or after a restart, so the record of the grants paid is kept in the same save as
/// the wallet that pays them: a subclass says which wallet that is.
class OrbiqInGameRewardHandlerBase : public Component {
public:
    static void Describe(Type<OrbiqInGameRewardHandlerBase>& type);

    /// Rewards wait their turn while any campaign popup is open, `MAX_QUEUED_REWARDS` at most: the others are left to
    /// the server, which announces them again as long as they are not claimed. The id of the notification that
    /// announced the reward tells a new grant from one that the server announces again.
    void NotifyReward(const OptionalText& userId, const InGameRewardPtr& reward,
                      const OptionalText& notificationId = {});
    /// A reply of the server to a poll of the user's notifications has been told, each reward that the poll reported
    /// through `NotifyReward`. So every day of play counts, however long a run lasts, towards forgetting the user's
    /// confirmed grants that no reply has announced since the record was read. A reply that left out new notifications
    /// with ids left out none that the record `Knows`; one that left out some without ids counts no day, as any of
    /// those may stand for any grant of its campaign.
    void NotifyPollAnswered(const std::string& userId, NotificationsLeftOut leftOut = NotificationsLeftOut::Nothing);
    /// Whether the record of paid rewards holds the one that the notification with that id announced: a long reply is
    /// read in full for those, so that it tells whether the server still announces them.
    bool Knows(const std::string& userId, const std::string& notificationId) const
    {
        return _grants.Knows(userId, notificationId);
    }

protected:
    /// The record as `InGameRewardGrants` writes it; the empty text when there is none.
    virtual std::string ReadGrantRecord() = 0;
    /// Pays the reward, before its claim is written and it is announced, and stores `grantRecord`, which already holds
    /// it as paid, in the same write as the payment: a kill then leaves both or neither.
    virtual void GrantRewardToPlayer(const InGameRewardPtr& reward, const std::string& grantRecord) = 0;
    /// The server has confirmed claims, or announced grants again, or some have been forgotten.
    virtual void StoreGrantRecord(const std::string& grantRecord) = 0;

private:
    using CampaignIds = SamplePendingClaimCache::CampaignIds;

    struct RewardQueueItem {
        std::string UserId;
        InGameRewardPtr Reward;
        OptionalText NotificationId;
    };

    /// More than a player closes between two polls, so one who goes on closing them never waits for the next.
    static constexpr size_t MAX_QUEUED_REWARDS = 100;

    static constexpr std::string_view CACHE_FILE_NAME = "OrbiqPendingClaims.odb";
    /// Real time, after a network error.
    static constexpr float RETRY_SECONDS = 120;

    void Started() override;
    void Tick() override;

    /// What has come since the last frame, in one line however many came.
    void LogArrivals();
    void HandleReward(const RewardQueueItem& item);
    /// Neither paid nor claimed, it is announced again, and must then be reported again.
    static void LeaveToTheServer(const std::string& userId, const OptionalText& notificationId);
    /// Whatever changed in the record goes with it.
    std::string WriteGrantRecord();
    void RequestClaimInGameRewardsImmediately(const std::string& userId, const CampaignIds& campaignIds);
    Routine RequestClaimInGameRewardsAfter(std::string userId, CampaignIds campaignIds, float delaySeconds);
    void OnClaimInGameRewardsCompleted(const OptionalText& userId, const CampaignIds& campaignIds,
                                       OrbiqConnectResponseCode responseCode, const std::string& message);

    Handle<OrbiqInGameRewardPopup> _rewardPopup;
    std::queue<RewardQueueItem> _rewardQueue;
    /// Since the last frame.
    size_t _queuedCount = 0, _leftOutCount = 0;
    SamplePendingClaimCache _cache;
    InGameRewardGrants _grants;
    /// Announcements that are not stored yet: they are many in one poll, and stored once.
    bool _hasUnstoredGrants = false;
    bool _hasWarnedOfAFullRecord = false;
};

} // namespace VantrixOrbiqSDK
