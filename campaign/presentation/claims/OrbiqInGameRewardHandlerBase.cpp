#include "campaign/presentation/claims/OrbiqInGameRewardHandlerBase.h"

#include "campaign/client/LogUtils.h"
#include "campaign/presentation/popups/OrbiqInGameRewardPopup.h"
#include "campaign/presentation/popups/OrbiqPopups.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

namespace VantrixOrbiqSDK {

using RewardHandler = OrbiqInGameRewardHandlerBase;

void RewardHandler::Describe(Type<RewardHandler>& type)
{
    type.Field("_rewardPopup", &RewardHandler::_rewardPopup);
}

void RewardHandler::Started()
{
    _grants = InGameRewardGrants::Read(ReadGrantRecord(), Clock::Now());
    if (_grants.IsDamaged())
        Log::Warning("The record of paid in-game rewards is damaged, and starts again.");
    _cache.Init(Files::DataFolder() / CACHE_FILE_NAME);
    for (const auto pending = _cache.PendingClaimsByUserId(); const auto& [userId, campaignIds] : pending)
        if (!campaignIds.empty())
            RequestClaimInGameRewardsImmediately(userId, campaignIds);
}

void RewardHandler::NotifyReward(const OptionalText& userId, const InGameRewardPtr& reward,
                                 const OptionalText& notificationId)
{
    RequireArgument(userId, "userId");
    RequireArgument(reward, "reward");
    // An empty id names no notification, and so cannot tell grants apart.
    const OptionalText id = IsNullOrEmpty(notificationId) ? std::nullopt : notificationId;
    // Paid or not, a grant that the server still announces is remembered.
    if (const OptionalText& campaignId = reward->campaignId())
        _hasUnstoredGrants |= _grants.Announce({*userId, *campaignId, id}, Clock::Now());
    if (_rewardQueue.size() >= MAX_QUEUED_REWARDS) {
        LeaveToTheServer(*userId, id);
        ++_leftOutCount;
        return;
    }
    _rewardQueue.push({*userId, reward, id});
    ++_queuedCount;
}

void RewardHandler::NotifyPollAnswered(const std::string& userId, NotificationsLeftOut leftOut)
{
    if (leftOut == NotificationsLeftOut::SomeWithoutIds)
        return;
    _hasUnstoredGrants |= _grants.Forget(userId, Clock::Now(), leftOut == NotificationsLeftOut::Nothing);
}

void RewardHandler::LeaveToTheServer(const std::string& userId, const OptionalText& notificationId)
{
    // Polling tells a notification without an id at every reply anyway, and one whose id is empty only once: that
    // id, taken here for none, is the one to forget.
    if (const Handle<OrbiqConnect> connection = OrbiqConnect::instance())
        connection->ForgetPolledNotification(userId, notificationId.value_or(""));
}

void RewardHandler::Tick()
{
    LogArrivals();
    if (_hasUnstoredGrants)
        StoreGrantRecord(WriteGrantRecord());
    if (_rewardQueue.empty() || OrbiqPopups::IsAPopupActive())
        return;
    const RewardQueueItem item = std::move(_rewardQueue.front());
    _rewardQueue.pop();
    HandleReward(item);
}

void RewardHandler::LogArrivals()
{
    const size_t queued = std::exchange(_queuedCount, 0), leftOut = std::exchange(_leftOutCount, 0);
    if (queued == 1 && leftOut == 0) {
        // Nothing has been taken from the queue since.
        const InGameRewardPtr& reward = _rewardQueue.back().Reward;
        return Log::Info("{0} - {1} {2} queued.", Log::Outside(reward->campaignName()), reward->currencyAmount(),
                         Log::Outside(reward->currency()->name()));
    }
    if (leftOut > 0)
        Log::Info("In-game rewards: {} queued, {} left on the server for later, as {} wait already.", queued, leftOut,
                  MAX_QUEUED_REWARDS);
    else if (queued > 0)
        Log::Info("In-game rewards: {} queued.", queued);
}

void RewardHandler::HandleReward(const RewardQueueItem& item)
{
    const auto& [userId, reward, notificationId] = item;
    const OptionalText& campaignId = reward->campaignId();
    if (!campaignId)
        return Log::Warning("Missing reward data.");
    // Paid without a pending claim, it would be paid again when the server announces it after a restart.
    if (Text::HasLineBreak(userId) || Text::HasLineBreak(*campaignId))
        return Log::Warning("In-game reward refused, as its user or campaign ID holds a line break.");
    if (_cache.IsPending(userId, *campaignId))
        return;

    const InGameRewardGrant grant{userId, *campaignId, notificationId};
    if (_grants.Identify(grant))
        StoreGrantRecord(WriteGrantRecord());
    switch (_grants.ProgressOf(grant)) {
    case InGameRewardGrants::EProgress::CLAIMED: return;
    case InGameRewardGrants::EProgress::PAID:
        // The run that paid it ended before its claim was written: it is claimed and shown, and not paid again.
        break;
    case InGameRewardGrants::EProgress::NEW:
        // Paid once older grants have been forgotten, at a later poll.
        if (!_grants.HasRoomFor(grant)) {
            LeaveToTheServer(userId, notificationId);
            if (!std::exchange(_hasWarnedOfAFullRecord, true))
                Log::Warning("The record of paid in-game rewards is full: new rewards wait until the server has long "
                             "stopped announcing older ones.");
            return;
        }
        _grants.AddPaid(grant, Clock::Now());
        GrantRewardToPlayer(reward, WriteGrantRecord());
        break;
    }
    _cache.AddPendingClaims(userId, {*campaignId});
    RequestClaimInGameRewardsImmediately(userId, {*campaignId});
    _rewardPopup->Show(reward);
}

std::string RewardHandler::WriteGrantRecord()
{
    _hasUnstoredGrants = false;
    return _grants.Write();
}

void RewardHandler::RequestClaimInGameRewardsImmediately(const std::string& userId, const CampaignIds& campaignIds)
{
    OrbiqConnect::instance()->ClaimInGameRewards(userId, campaignIds,
                                                 {this, &RewardHandler::OnClaimInGameRewardsCompleted});
}

Routine RewardHandler::RequestClaimInGameRewardsAfter(std::string userId, CampaignIds campaignIds, float delaySeconds)
{
    co_await RealSeconds(delaySeconds);
    RequestClaimInGameRewardsImmediately(userId, campaignIds);
}

void RewardHandler::OnClaimInGameRewardsCompleted(const OptionalText& userId, const CampaignIds& campaignIds,
                                                  OrbiqConnectResponseCode responseCode, const std::string& message)
{
    if (responseCode == OrbiqConnectResponseCode::ENetworkError) {
        StartRoutine(RequestClaimInGameRewardsAfter(userId.value(), campaignIds, RETRY_SECONDS));
        return;
    }
    if (responseCode != OrbiqConnectResponseCode::IOk)
        return Log::Error(LogUtils::ServerSays(message));

    // Recorded first: a kill in between leaves the claim pending, and it is confirmed again at the next start.
    if (_grants.MarkClaimed(userId.value(), campaignIds))
        StoreGrantRecord(WriteGrantRecord());
    _cache.RemovePendingClaims(userId, campaignIds);
}

} // namespace VantrixOrbiqSDK
