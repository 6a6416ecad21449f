/*
 * Declares the operations of the campaign API, one per small interface, and joins them in
 * `IOrbiqAPI`. A caller that needs a single operation can depend on that interface alone, while an
 * implementation derives from the joined type. Each call returns a `Reply`, which ends with a
 * response code, a message and the operation's data. The optional and pointer payloads separate a
 * reply without data from one whose list is merely empty.
 */
#pragma once

#include "campaign/client/api/OrbiqAPIResponse.h"
#include "campaign/client/impressions/OrbiqInGameAdImpressionEvent.h"
#include "campaign/client/records/OrbiqCampaignHistory.h"
#include "campaign/client/records/OrbiqCampaignReward.h"
#include "campaign/client/records/OrbiqCampaignShowcaseData.h"
#include "campaign/client/records/OrbiqNotificationData.h"
#include "platform/scene/Task.h"

namespace VantrixOrbiqSDK {

/// An operation under way. It may be done already when its call returns, as a refused one is.
template <class T>
using Reply = Task<OrbiqAPIResponse<T>>;

struct IOrbiqAPIRequestCampaignShowcase {
    virtual Reply<std::optional<ShowcaseList>> RequestCampaignShowcase() = 0;
};

// The result carries a user id beside the list, so a caller that sent none can learn one from the
// reply.
struct IOrbiqAPIRequestCampaigns {
    virtual Reply<std::optional<OrbiqAPIRequestCampaignsResult>> RequestCampaigns(const OptionalText& userId) = 0;
};

// An engaged result may still hold a null `Campaign`, so both the optional and the pointer need a
// test.
struct IOrbiqAPIRequestCampaign {
    virtual Reply<std::optional<OrbiqAPIRequestCampaignResult>> RequestCampaign(const OptionalText& userId) = 0;
};

// The pointer may be null even under a success code, when the reply has no prize data.
struct IOrbiqAPIClaimCampaignPrize {
    virtual Reply<CampaignRewardPtr> ClaimCampaignPrize(const OptionalText& userId, const CampaignPtr& campaign) = 0;
};

struct IOrbiqAPIRequestCampaignHistory {
    virtual Reply<std::optional<HistoryList>> RequestCampaignHistory(const OptionalText& userId) = 0;
};

struct IOrbiqAPIClaimInGameRewards {
    virtual Reply<bool> ClaimInGameRewards(const OptionalText& userId, const std::vector<std::string>& campaignIds) = 0;
};

struct IOrbiqAPIClearRewards {
    virtual Reply<bool> ClearRewards(const OptionalText& userId) = 0;
};

struct IOrbiqAPIRequestRedemptionEmail {
    virtual Reply<bool> RequestRedemptionEmail(const OptionalText& userId, const OptionalText& campaignId,
                                               const std::string& emailAddress) = 0;
};

// With `generateCode` false, the server client answers without text even on success, so the
// response code tells success, not the text.
struct IOrbiqAPIRequestQRCode {
    virtual Reply<OptionalText> RequestQRCode(const OptionalText& userId, const RewardPtr& reward,
                                              bool generateCode) = 0;
};

struct IOrbiqAPIRequestNotifications {
    /// A long reply keeps its first new notifications, and every one that `isReported` knows.
    virtual Reply<std::optional<NotificationList>> RequestNotifications(const OptionalText& userId,
                                                                        const NotificationTypeFilter& typeFilter,
                                                                        OrbiqAPIRequestType type,
                                                                        IsNotificationReported isReported) = 0;
};

struct IOrbiqAPIRefreshRedemptions {
    virtual Reply<bool> RefreshRedemptions(const OptionalText& userId) = 0;
};

// A `true` covers the whole batch; there is no result for a single event.
struct IOrbiqAPISendInGameAdImpressionEvents {
    virtual Reply<bool> SendInGameAdImpressionEvents(const OptionalText& userId, const ImpressionEventList& events) = 0;
};

struct IOrbiqAPIRequestInGameAds {
    virtual Reply<std::optional<OrbiqAPIRequestInGameAdsResult>>
    RequestInGameAds(const OptionalText& userId, OrbiqInGameAdType adType,
                     const std::vector<std::string>& textureIdFilter) = 0;
};

/// One environment's API: a campaign server, or the simulation of one.
struct IOrbiqAPI : IOrbiqAPIRequestCampaignShowcase,
                   IOrbiqAPIRequestCampaigns,
                   IOrbiqAPIRequestCampaign,
                   IOrbiqAPIClaimCampaignPrize,
                   IOrbiqAPIRequestCampaignHistory,
                   IOrbiqAPIClaimInGameRewards,
                   IOrbiqAPIClearRewards,
                   IOrbiqAPIRequestRedemptionEmail,
                   IOrbiqAPIRequestQRCode,
                   IOrbiqAPIRequestNotifications,
                   IOrbiqAPIRefreshRedemptions,
                   IOrbiqAPISendInGameAdImpressionEvents,
                   IOrbiqAPIRequestInGameAds {
    // The destructor is virtual only here. The one-operation interfaces above have none, so an
    // object must not be deleted through a pointer to one of them.
    virtual ~IOrbiqAPI() = default;

    // The default suits an implementation that does not gate its requests; `GatedAPI` answers from
    // its count instead.
    virtual bool SingleRequestOngoing() const { return false; }
};

} // namespace VantrixOrbiqSDK
