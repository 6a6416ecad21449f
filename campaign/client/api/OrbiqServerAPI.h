/*
 * Declares the client that carries out the campaign API over HTTP. The public operations pair a
 * private `Create...JSON` body with a URL and send both through `SendPostRequest`, which leads to
 * `SendRequest` and its gate for `Single` requests. The gate belongs to the object, so two clients
 * do not block each other. The object must be owned by a `shared_ptr` before the first `Single`
 * request, because that request takes a share in it.
 */
#pragma once

#include "campaign/client/api/GatedAPI.h"
#include "campaign/client/api/OrbiqConnectConfig.h"
#include "campaign/client/api/OrbiqServerAPIResponse.h"
#include "campaign/client/web/OrbiqWebRequest.h"

namespace VantrixOrbiqSDK {

/// The client of one campaign server. Each operation is one POST of a JSON object.
class OrbiqServerAPI : public GatedAPI {
public:
    // `config` must not be null. It is shared and not copied, so later changes to it reach this
    // client.
    OrbiqServerAPI(std::shared_ptr<OrbiqConnectConfig> config, std::string apiKey, std::string baseUrl);

    Reply<std::optional<ShowcaseList>> RequestCampaignShowcase() override;
    Reply<std::optional<OrbiqAPIRequestCampaignsResult>> RequestCampaigns(const OptionalText& userId) override;
    Reply<std::optional<OrbiqAPIRequestCampaignResult>> RequestCampaign(const OptionalText& userId) override;
    Reply<CampaignRewardPtr> ClaimCampaignPrize(const OptionalText& userId, const CampaignPtr& campaign) override;
    Reply<std::optional<HistoryList>> RequestCampaignHistory(const OptionalText& userId) override;
    Reply<bool> ClaimInGameRewards(const OptionalText& userId, const std::vector<std::string>& campaignIds) override;
    Reply<bool> ClearRewards(const OptionalText& userId) override;
    Reply<bool> RequestRedemptionEmail(const OptionalText& userId, const OptionalText& campaignId,
                                       const std::string& emailAddress) override;
    Reply<OptionalText> RequestQRCode(const OptionalText& userId, const RewardPtr& reward, bool generateCode) override;
    Reply<std::optional<NotificationList>> RequestNotifications(const OptionalText& userId,
                                                                const NotificationTypeFilter& typeFilter,
                                                                OrbiqAPIRequestType type,
                                                                IsNotificationReported isReported) override;
    Reply<bool> RefreshRedemptions(const OptionalText& userId) override;
    Reply<bool> SendInGameAdImpressionEvents(const OptionalText& userId, const ImpressionEventList& events) override;
    Reply<std::optional<OrbiqAPIRequestInGameAdsResult>>
    RequestInGameAds(const OptionalText& userId, OrbiqInGameAdType adType,
                     const std::vector<std::string>& textureIdFilter) override;

    // Gives write access even through a const client. A change affects every holder of the same
    // configuration, from the next request on.
    OrbiqConnectConfig& Config() const { return *_config; }
    std::string GetURL(std::string_view path) const;
    /// Puts the game's name in place of "{0}".
    std::string GetGameURL(std::string_view path) const;

    // Sends `json` as it stands. The key, language and other common members come from the body
    // builders, so a caller with a body of its own must put them in. The request is marked as
    // carrying secrets.
    Task<OrbiqServerAPIResponse> SendPostRequest(std::string requestName, std::string url, const Json& json,
                                                 OrbiqAPIRequestType requestType);
    // Takes a ready request and leaves its settings alone, so `CarriesSecrets` is up to the
    // caller. A `Single` request made while another is under way ends with `EBusyTryAgain` and is
    // not sent.
    Task<OrbiqServerAPIResponse> SendRequest(std::string requestName, OrbiqWebRequest request,
                                             OrbiqAPIRequestType requestType);

    // Written into each body as `key` when that body is built, so a new value counts from the next
    // request.
    std::string ApiKey;
    /// Scheme and host, without a trailing slash.
    std::string BaseUrl;

private:
    // Static because a `Concurrent` request holds no share in the client: once the wait for the
    // network begins, nothing here may rely on the object still existing.
    static Task<OrbiqServerAPIResponse> DoSendRequest(std::string requestName, OrbiqWebRequest request);
    static OrbiqServerAPIResponse SignalBusy(const std::string& requestName);
    static OrbiqServerAPIResponse SignalNetworkError(const std::string& requestName, const std::string& description);

    // The builders only read the client's state and send nothing. Each one finishes with
    // `AddCommonParameters`.
    Json CreateRequestCampaignShowcaseJSON() const;
    Json CreateRequestCampaignsJSON(const OptionalText& userId) const;
    Json CreateRequestCampaignJSON(const OptionalText& userId) const;
    Json CreateClaimCampaignPrizeJSON(const OptionalText& userId, const CampaignPtr& campaign) const;
    Json CreateRequestCampaignHistoryJSON(const OptionalText& userId) const;
    Json CreateClaimInGameRewardJSON(const OptionalText& userId, const std::vector<std::string>& campaignIds) const;
    Json CreateClearRewardsJSON(const OptionalText& userId) const;
    Json CreateRequestRedemptionEmailJSON(const OptionalText& userId, const OptionalText& campaignId,
                                          const std::string& emailAddress) const;
    Json CreateRequestQRCodeJSON(const OptionalText& userId, const RewardPtr& reward, bool generateCode) const;
    Json CreateRequestNotificationsJSON(const OptionalText& userId, const NotificationTypeFilter& typeFilter) const;
    Json CreateRefreshRedemptionsJSON(const OptionalText& userId) const;
    Json CreateSendInGameAdImpressionEventsJSON(const OptionalText& userId, const ImpressionEventList& events) const;
    Json CreateRequestInGameAdsJSON(const OptionalText& userId, const std::vector<std::string>& textureIdFilter) const;

    // Each returns the body that it was given.
    Json AddCommonParameters(Json json) const;
    // This and the next one add their member only when the configured text is not blank, so the
    // server never gets an empty country or advertising id.
    Json AddCountryOverride(Json json) const;
    Json AddAdvertisingId(Json json) const;

    // Not null after construction. `GetGameURL`, `Config` and the body builders dereference it
    // without a test and rely on the constructor's check.
    std::shared_ptr<OrbiqConnectConfig> _config;
};

} // namespace VantrixOrbiqSDK
