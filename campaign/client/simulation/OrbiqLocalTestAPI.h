/*
 * Declares the simulated API with its public settings, its private request types and the state
 * behind the answers. Counts, textures, delay and error probability are read while a request is
 * being answered, so a change also reaches requests still waiting. A Request carries Requirements
 * that stay unevaluated until the delay has passed. The two maps, keyed by user id, link the
 * calls: claims take campaigns from the offer and fill the history.
 */
#pragma once

#include "campaign/client/api/GatedAPI.h"
#include "campaign/client/api/ReturnValues.h"

namespace VantrixOrbiqSDK {

// Bits that can be combined, so Everything is 1 + 2 = 3.
enum class OrbiqLocalTestAPILogFlags { None = 0, Requests = 1, Responses = 2, Everything = 3 };

/// How one simulated request ended.
struct OrbiqLocalTestAPIResponse {
    // Stays EUnknown unless set, so an outcome that was not filled in is not taken for a success.
    OrbiqConnectResponseCode ResponseCode = OrbiqConnectResponseCode::EUnknown;
    std::string Message;

    std::string ToString() const { return EnumName(ResponseCode) + ": " + Message; }
};

/// A campaign server in memory. It answers after a short delay with made-up records, and remembers each user's
/// campaigns and prizes for as long as it lives.
class OrbiqLocalTestAPI : public GatedAPI {
public:
    /// An ad texture that the simulation offers.
    struct InGameAdTextureInfo {
        InGameAdTextureInfo(std::string textureId, Vec2i textureSize, std::vector<PixelRect> textureRegions);

        std::string TextureId;
        Vec2i TextureSize;
        std::vector<PixelRect> TextureRegions;
    };

    static constexpr float DefaultDelaySeconds = 0.125f;
    static constexpr float DefaultNetworkErrorProbability = 0;
    static constexpr std::string_view DefaultSuccessMessage = ReturnValues::SuccessStatus;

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

    /// How many campaigns each user is offered at a time.
    int RequestCampaignsCampaignCount() const { return _requestCampaignsCampaignCount; }
    void RequestCampaignsCampaignCount(int count);

    // Unlike the campaign count, zero here still succeeds, with an empty list.
    int RequestCampaignShowcaseDataCount = 3;
    // Each region reads x, y, width, height; both defaults have one region that covers the whole
    // texture.
    std::vector<InGameAdTextureInfo> InGameAdTextureInfos{
        {"TestSquare", {512, 512}, {{0, 0, 512, 512}}},
        {"TestLandscape", {960, 540}, {{0, 0, 960, 540}}},
    };
    // Sent along with every successful answer to RequestInGameAds.
    ImpressionThresholds Thresholds;
    OrbiqLocalTestAPILogFlags LogFlags = OrbiqLocalTestAPILogFlags::None;
    /// Real time.
    float DelaySeconds = DefaultDelaySeconds;
    // From 0, no failures, to 1. The draw comes after the requirements, for each request that
    // meets them.
    float NetworkErrorProbability = DefaultNetworkErrorProbability;

private:
    /// Checked when the delay is over. One without a check is met.
    struct Requirement {
        // Runs after the delay, so it must own what it captures, apart from this, which Answer
        // keeps alive.
        std::function<bool()> CheckRequirement;
        OrbiqConnectResponseCode RequirementNotMetResponseCode;
        std::string RequirementNotMetMessage;
    };
    // Built with braces, so the order of the fields matters; leaving out the requirements means
    // none.
    struct Request {
        std::string description;
        // A Single request is refused while another is ongoing; a Concurrent one is not.
        OrbiqAPIRequestType type;
        std::vector<Requirement> requirements;
    };
    using HistoryEntry = std::shared_ptr<OrbiqCampaignHistoryInternal>;

    /// Runs `serve` only for a request that succeeds.
    template <class T>
    Reply<T> Answer(Request request, std::function<T()> serve);
    template <class Result>
    Reply<std::optional<Result>> AnswerWithCampaigns(std::string_view operation, OptionalText userId);
    Task<OrbiqLocalTestAPIResponse> Simulate(Request request);
    OrbiqLocalTestAPIResponse Judge(const Request& request) const;
    static Requirement RequireUserId(const OptionalText& userId);

    // Returns a reference into the map, and the next call for the same user may change the list.
    const CampaignList& GetOrCreateCampaignsForResponse(const std::string& userId);
    void RemoveCampaign(const std::string& userId, const CampaignPtr& campaign);
    void AddCampaignRewardToCampaignHistory(const std::string& userId, const OrbiqCampaignRewardInternal& reward);
    HistoryEntry FindInHistory(const std::string& userId, const OptionalText& campaignId);
    NotificationList CreateNotifications(const std::string& userId, const NotificationTypeFilter& typeFilter);
    void MarkInGameRewardsClaimed(const std::string& userId, const std::vector<std::string>& campaignIds,
                                  int64_t timestamp);
    AdTextureInfoList CreateInGameAdTextureInfosForResponse(const std::string& sessionId,
                                                            const std::vector<std::string>& textureIdFilter) const;

    // Entries are shared objects, changed in place by notifications and in-game claims. A user
    // without claims may be present with an empty list.
    std::map<std::string, std::vector<HistoryEntry>> _campaignHistoryByUserId;
    std::map<std::string, CampaignList> _currentCampaignsByUserId;
    // Never negative: the setter clamps it.
    int _requestCampaignsCampaignCount = 5;
    // Raised before each new campaign and shared by all users, so the first is number 1.
    int _campaignNumber = 0;
};

} // namespace VantrixOrbiqSDK
