#pragma once

#include "campaign/client/SdkVersion.h"
#include "campaign/client/records/OrbiqCampaignHistory.h"
#include "campaign/client/records/OrbiqCampaignReward.h"
#include "campaign/client/records/OrbiqCampaignShowcaseData.h"
#include "campaign/client/records/OrbiqInGameAdTextureInfoData.h"
#include "campaign/client/records/OrbiqNotificationData.h"
#include "platform/ui/Sprite.h"

namespace VantrixOrbiqSDK {

/// A completion callback: the operation's results, then the response code and a message.
template <class... Results>
using Completion = Callback<const Results&..., OrbiqConnectResponseCode, const std::string&>;

/// The way in to the campaign service. Each operation calls back exactly once, possibly before it returns; the callback
/// may be left out. Only one at a time is let through, and a second gets `EBusyTryAgain`, except for ads, in-game
/// rewards and polling.
class OrbiqConnect : public Component {
public:
    using OrbiqConnectResponseCode = VantrixOrbiqSDK::OrbiqConnectResponseCode;
    using OrbiqEnvironment = VantrixOrbiqSDK::OrbiqEnvironment;
    using OrbiqNotificationType = VantrixOrbiqSDK::OrbiqNotificationType;
    using OrbiqPresentationOrientation = VantrixOrbiqSDK::OrbiqPresentationOrientation;
    using OrbiqRedemptionDisplayFlags = VantrixOrbiqSDK::OrbiqRedemptionDisplayFlags;
    using OrbiqRedemptionMethod = VantrixOrbiqSDK::OrbiqRedemptionMethod;
    using StartPollingNotificationsFlags = VantrixOrbiqSDK::StartPollingNotificationsFlags;
    using OnTextureGet = VantrixOrbiqSDK::OnTextureGet;
    using OnVideoGet = VantrixOrbiqSDK::OnVideoGet;

    /// The server hands one out to a user who has none.
    using UserId = OptionalText;

    using OnRequestCampaignShowcaseCompleted = Completion<std::optional<ShowcaseList>>;
    using OnRequestCampaignsCompleted = Completion<std::optional<CampaignList>, UserId>;
    using OnRequestCampaignCompleted = Completion<CampaignPtr, UserId>;
    using OnClaimCampaignCompleted = Completion<CampaignRewardPtr>;
    using OnRequestCampaignHistoryCompleted = Completion<std::optional<HistoryList>>;
    using OnRequestRedemptionEmailCompleted =
        Completion<UserId, OptionalText /*campaignID*/, std::string /*emailAddress*/>;
    using OnRequestQRCodeCompleted = Completion<UserId, RewardPtr, OptionalText /*qrCode*/>;
    using OnClearRewardsCompleted = Completion<UserId>;
    using OnRequestNotificationsCompleted = Completion<UserId, std::optional<NotificationList>>;
    using OnClaimInGameRewardsCompleted = Completion<UserId, std::vector<std::string> /*campaignIDs*/>;
    using OnRefreshRedemptionsCompleted = Completion<UserId>;
    using OnRequestInGameAdsCompleted = Completion<UserId, std::optional<AdTextureInfoList>>;
    /// With what a reply may have listed beyond those that are read, of which it says nothing more.
    using OnNotificationsPolled =
        Callback<const std::string& /*userId*/, const NotificationList&, NotificationsLeftOut>;

    static constexpr float NotificationPollingIntervalSecondsMin = 30;
    static constexpr std::string_view Version = SdkVersion::Version;

    /// Empty before the connection is created, and after it is destroyed.
    static Handle<OrbiqConnect> instance() { return _instance; }

    virtual OrbiqEnvironment environment() const = 0;
    virtual void environment(OrbiqEnvironment value) = 0;
    virtual OrbiqPresentationOrientation orientation() const = 0;
    virtual void orientation(OrbiqPresentationOrientation value) = 0;
    virtual const std::string& language() const = 0;
    /// The language of the server's texts, which the text table must have. The table itself is not switched.
    virtual void language(const std::string& value) = 0;
    virtual Handle<Sprite> defaultPrizeBox() const = 0;

    /// These three also set the country that later requests claim to come from; empty is the real one.
    virtual void RequestCampaignShowcase(OnRequestCampaignShowcaseCompleted onCompleted,
                                         const std::string& countryCodeOverride = "") = 0;
    virtual void RequestCampaigns(const OptionalText& userID, OnRequestCampaignsCompleted onCompleted,
                                  const std::string& countryCodeOverride = "") = 0;
    virtual void RequestCampaign(const OptionalText& userID, OnRequestCampaignCompleted onCompleted,
                                 const std::string& countryCodeOverride = "") = 0;

    /// A missing or expired campaign is refused without a request.
    virtual void ClaimCampaignPrize(const OptionalText& userID, const CampaignPtr& campaign,
                                    OnClaimCampaignCompleted onCompleted) = 0;
    /// A user without prizes gets `IUserDoesNotExist`, with an empty list or with none.
    virtual void RequestCampaignHistory(const OptionalText& userID, OnRequestCampaignHistoryCompleted onCompleted) = 0;
    virtual void RequestRedemptionEmail(const OptionalText& userID, const OptionalText& campaignID,
                                        const std::string& emailAddress,
                                        OnRequestRedemptionEmailCompleted onCompleted) = 0;
    /// A code that arrives is also kept in the asset cache.
    virtual void RequestQRCode(const OptionalText& userID, const RewardPtr& reward, bool generateCode,
                               OnRequestQRCodeCompleted onCompleted) = 0;
    virtual void ClearRewards(const OptionalText& userID, OnClearRewardsCompleted onCompleted) = 0;
    virtual void RequestNotifications(const OptionalText& userID, const NotificationTypeFilter& typeFilter,
                                      OnRequestNotificationsCompleted onCompleted) = 0;
    virtual void ClaimInGameRewards(const OptionalText& userID, const std::vector<std::string>& campaignIDs,
                                    OnClaimInGameRewardsCompleted onCompleted) = 0;
    /// An empty filter asks for every texture. The reply also sets the impression thresholds.
    virtual void RequestInGameAds(const OptionalText& userID, OrbiqInGameAdType adType,
                                  const std::vector<std::string>& textureIDFilter,
                                  OnRequestInGameAdsCompleted onCompleted) = 0;
    virtual void RefreshRedemptions(const OptionalText& userID, OnRefreshRedemptionsCompleted onCompleted) = 0;

    /// Asks at once and then at the interval, in real time, and reports each notification once for as long as the
    /// server goes on announcing it. The listener hears of every reply that the server gives, with only the
    /// notifications that it brings anew: none, when the server announces only what was reported before. A long reply
    /// is read in full for each notification that was reported before or that `isKnown` tells of, as one that the
    /// listener keeps a record of: those take no place among the new ones that it reads. A listener that keeps a record
    /// of what it was told passes it, and one that keeps none says so with an empty check: a reply that left out new
    /// ones left out none that `isKnown` tells of.
    virtual void StartPollingNotifications(const OptionalText& userId, const NotificationTypeFilter& typeFilter,
                                           float intervalSeconds, StartPollingNotificationsFlags flags,
                                           OnNotificationsPolled onPolled, IsNotificationReported isKnown) = 0;
    virtual void StopPollingNotifications(const OptionalText& userId) = 0;
    /// A notification that its listener could not take yet: the next poll reports it again, if the server still
    /// announces it.
    virtual void ForgetPolledNotification(const std::string& userId, const std::string& notificationId) = 0;

    /// Copies the prize's code to the clipboard and opens its page, as far as it has them.
    virtual void RedeemPrizeCode(const RewardPtr& reward) = 0;
    /// Empties the media cache on disk.
    virtual void ClearCache() = 0;

protected:
    /// The first connection becomes the instance; a later one destroys its object.
    void Created() override
    {
        if (_instance)
            Destroy(&Owner());
        else
            _instance = this;
    }

private:
    inline static Handle<OrbiqConnect> _instance;
};

} // namespace VantrixOrbiqSDK
