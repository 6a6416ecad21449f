/*
 * Sends each API operation to the campaign server as one POST and turns the answer into a typed
 * response. An operation builds its body and URL, and `SendPostRequest` passes them to
 * `SendRequest`, which refuses a second `Single` request while one is under way. `DoSendRequest`
 * then talks to the network and parses the envelope. `ReadReply` waits for that envelope and runs
 * the operation's own reader only under an accepted code. Busy and network failures travel the
 * same path as envelopes with their own codes, so callers handle one kind of result.
 */
#include "campaign/client/api/OrbiqServerAPI.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/api/ReadingTurns.h"
#include "campaign/client/api/ReplyLists.h"
#include "campaign/client/api/ReturnValueKeys.h"
#include "campaign/client/api/ReturnValues.h"
#include "campaign/client/web/OrbiqWeb.h"
#include "platform/base/FreedMemory.h"
#include "platform/scene/FrameLoop.h"

namespace VantrixOrbiqSDK {
namespace {

using enum OrbiqAPIRequestType;
using Code = OrbiqConnectResponseCode;
using ReturnValues::ReadText;
namespace Keys = ReturnValueKeys;

/// Far more than a real reply, whose document leaves megabytes to give back.
constexpr size_t LongReplyBytes = 256 * 1024;

namespace Paths {

// These strings are built from each other when the program starts, in the order written here. A
// path must therefore stand below the ones it is made of.
const std::string PrizeDistribution = "/prize_distribution";
const std::string GamePrizeDistribution = PrizeDistribution + "/{0}";
const std::string PrizeRedemption = "/prize_redemption";
const std::string Notifications = "/notifications";
const std::string AdDistribution = "/ad_distribution";

// Paths built on `GamePrizeDistribution` still hold "{0}" and must go through `GetGameURL`. With
// the game name "demo", this one becomes "/prize_distribution/demo/campaign_showcase".
const std::string CampaignShowcase = GamePrizeDistribution + "/campaign_showcase";
const std::string Campaigns = GamePrizeDistribution + "/campaigns";
const std::string Campaign = GamePrizeDistribution + "/prize_campaign";
const std::string Prize = GamePrizeDistribution + "/prize";
const std::string PrizeHistory = GamePrizeDistribution + "/prize_history";
const std::string InGameRewards = GamePrizeDistribution + "/in_game_rewards";
const std::string UserCredentials = GamePrizeDistribution + "/user_credentials";
// From here on the paths have no "{0}", so `GetURL` is enough; the game is told by the key in the
// body.
const std::string RedemptionEmail = PrizeRedemption + "/redemption_email";
const std::string RedemptionQRCode = PrizeRedemption + "/redemption_qr_code";
const std::string GameNotifications = Notifications + "/game_api";
const std::string Redemptions = Notifications + "/redemption";
const std::string InGameAdImpressions = Notifications + "/analytics/in_game_ads_impressions";
const std::string InGameAds = AdDistribution + "/in_game_ads";

} // namespace Paths

// Copies all but the data, which starts as `T{}`: an empty optional, a null pointer or `false`.
// That is what a caller sees when the code carries no data.
template <class T>
OrbiqAPIResponse<T> PopulateCommonAPIResponseInfo(const OrbiqServerAPIResponse& serverResponse)
{
    return {T{}, serverResponse.ResponseCode, serverResponse.Message, serverResponse.MessageSource};
}

/// Waits for the envelope, and reads its data when the code is `IOk` or the one other that the operation accepts.
template <class T>
Reply<T> ReadReply(Task<OrbiqServerAPIResponse> request, std::function<T(const Json&)> read,
                   Code alsoAccepted = Code::IOk)
{
    // The task and the reader are taken by value so that the coroutine owns them across this wait.
    // A reference to a caller's lambda would dangle, as the operations return before the reply
    // arrives.
    const OrbiqServerAPIResponse envelope = co_await request;
    OrbiqAPIResponse<T> response = PopulateCommonAPIResponseInfo<T>(envelope);
    // With the default for `alsoAccepted`, both tests ask for `IOk`. `RequestCampaigns` passes
    // `INoCampaigns`, so that code fills `Data` too, while `EBusyTryAgain` leaves it empty.
    if (envelope.ResponseCode == Code::IOk || envelope.ResponseCode == alsoAccepted)
        response.Data = read(envelope.Json);
    co_return response;
}

// Gives `true` for `IOk` alone. The content of the reply is not looked at, and any other code
// leaves the default `false`.
Reply<bool> ReadSuccess(Task<OrbiqServerAPIResponse> request)
{
    return ReadReply<bool>(std::move(request), [](const Json&) { return true; });
}

// A null node switches the limit off and sets 0. Text that parses as 55 switches it on at 55. Text
// that is no number leaves it on with 0, the strictest limit, and logs an error.
void ParseMaxThreshold(const Json& node, bool& enabled, float& threshold)
{
    const auto number = Text::ParseFloat(ReturnValues::ReadDisplayText(node));
    enabled = !node.IsNull();
    threshold = number.value_or(0);
    if (enabled && !number)
        Log::Error("Invalid threshold: {0} - Defaulting to 0.", Log::Outside(node.Dump()));
}

// The SDK's defaults hold only when the settings are missing as a whole. Once they are present,
// every field is overwritten: a null maximum angle turns the angle limit off, although the default
// has it on at 55 degrees.
ImpressionThresholds ReadThresholds(const Json& settings)
{
    ImpressionThresholds thresholds;
    if (!settings) {
        Log::Warning("Response is missing ad_settings. Using defaults from SDK.");
        return thresholds;
    }
    thresholds.ScreenTimeImpressionMinScreenArea = ReturnValues::ReadNumber(settings[Keys::MinScreenArea]);
    ParseMaxThreshold(settings[Keys::MaxDistance], thresholds.ScreenTimeImpressionMaxDistanceEnabled,
                      thresholds.ScreenTimeImpressionMaxDistance);
    ParseMaxThreshold(settings[Keys::MaxAngle], thresholds.ScreenTimeImpressionMaxAngleEnabled,
                      thresholds.ScreenTimeImpressionMaxAngle);
    return thresholds;
}

// Reads the session id first, because the texture reader takes it as an argument. A missing one is
// only logged, and the textures and thresholds are still read.
OrbiqAPIRequestInGameAdsResult ReadInGameAds(const Json& reply, OrbiqInGameAdType adType)
{
    OrbiqAPIRequestInGameAdsResult result{ReadText(reply[Keys::UserId]), ReadText(reply[Keys::SessionId])};
    if (IsNullOrEmpty(result.SessionId))
        Log::Warning("Response is missing session_id.");
    result.TextureInfos = ReplyLists::ReadAdTextures(reply, result.SessionId, adType);
    result.Thresholds = ReadThresholds(reply[Keys::AdSettings]);
    return result;
}

} // namespace

OrbiqServerAPI::OrbiqServerAPI(std::shared_ptr<OrbiqConnectConfig> config, std::string apiKey, std::string baseUrl)
    : ApiKey(std::move(apiKey)), BaseUrl(std::move(baseUrl)), _config(std::move(config))
{
    // Tests the member and not the parameter, which has been moved from by now and is null even
    // when the caller passed a good pointer.
    RequireArgument(_config, "config");
}

Reply<std::optional<ShowcaseList>> OrbiqServerAPI::RequestCampaignShowcase()
{
    const auto request = SendPostRequest("RequestCampaignShowcase", GetGameURL(Paths::CampaignShowcase),
                                         CreateRequestCampaignShowcaseJSON(), Single);
    return ReadReply<std::optional<ShowcaseList>>(request, ReplyLists::ReadShowcase);
}

// `INoCampaigns` is read like a success, so the caller still gets a result with the user id from
// the reply instead of an empty optional.
Reply<std::optional<OrbiqAPIRequestCampaignsResult>> OrbiqServerAPI::RequestCampaigns(const OptionalText& userId)
{
    const auto request =
        SendPostRequest("RequestCampaigns", GetGameURL(Paths::Campaigns), CreateRequestCampaignsJSON(userId), Single);
    const auto read = [](const Json& reply) {
        return OrbiqAPIRequestCampaignsResult{ReadText(reply[Keys::UserId]), ReplyLists::ReadCampaigns(reply)};
    };
    return ReadReply<std::optional<OrbiqAPIRequestCampaignsResult>>(request, read, Code::INoCampaigns);
}

Reply<std::optional<OrbiqAPIRequestCampaignResult>> OrbiqServerAPI::RequestCampaign(const OptionalText& userId)
{
    const auto request =
        SendPostRequest("RequestCampaign", GetGameURL(Paths::Campaign), CreateRequestCampaignJSON(userId), Single);
    const auto read = [](const Json& reply) {
        OrbiqAPIRequestCampaignResult result{ReadText(reply[Keys::UserId])};
        // An empty `data` leaves the pointer null inside a result that exists. This is how "no
        // campaign" differs from a failed request, where there is no result at all.
        if (const Json data = reply[Keys::Data]; data.Size() > 0)
            Guarded([&] { result.Campaign = std::make_shared<OrbiqCampaignInternal>(data); });
        return result;
    };
    return ReadReply<std::optional<OrbiqAPIRequestCampaignResult>>(request, read, Code::INoCampaigns);
}

// The reader captures the campaign by value, which keeps it alive until the reply comes, since the
// reward is built from it. Empty `data` gives a null reward even under `IOk`.
Reply<CampaignRewardPtr> OrbiqServerAPI::ClaimCampaignPrize(const OptionalText& userId, const CampaignPtr& campaign)
{
    const auto request = SendPostRequest("ClaimCampaignPrize", GetGameURL(Paths::Prize),
                                         CreateClaimCampaignPrizeJSON(userId, campaign), Single);
    return ReadReply<CampaignRewardPtr>(request, [campaign](const Json& reply) {
        const Json data = reply[Keys::Data];
        return data.Size() > 0 ? std::make_shared<OrbiqCampaignRewardInternal>(campaign, data) : nullptr;
    });
}

// `IUserDoesNotExist` is accepted as well, so a player whom the server does not know has the reply
// read as a history and not treated as a failure.
Reply<std::optional<HistoryList>> OrbiqServerAPI::RequestCampaignHistory(const OptionalText& userId)
{
    const auto request = SendPostRequest("RequestCampaignHistory", GetGameURL(Paths::PrizeHistory),
                                         CreateRequestCampaignHistoryJSON(userId), Single);
    return ReadReply<std::optional<HistoryList>>(request, ReplyLists::ReadHistory, Code::IUserDoesNotExist);
}

// Being `Concurrent`, this neither waits for a `Single` request nor blocks one.
Reply<bool> OrbiqServerAPI::ClaimInGameRewards(const OptionalText& userId, const std::vector<std::string>& campaignIds)
{
    return ReadSuccess(SendPostRequest("ClaimInGameRewards", GetGameURL(Paths::InGameRewards),
                                       CreateClaimInGameRewardJSON(userId, campaignIds), Concurrent));
}

// The reset is a POST to the credentials path; the `user_reset` member of the body is what asks
// for it.
Reply<bool> OrbiqServerAPI::ClearRewards(const OptionalText& userId)
{
    return ReadSuccess(
        SendPostRequest("ClearRewards", GetGameURL(Paths::UserCredentials), CreateClearRewardsJSON(userId), Single));
}

Reply<bool> OrbiqServerAPI::RequestRedemptionEmail(const OptionalText& userId, const OptionalText& campaignId,
                                                   const std::string& emailAddress)
{
    return ReadSuccess(SendPostRequest("RequestRedemptionEmail", GetURL(Paths::RedemptionEmail),
                                       CreateRequestRedemptionEmailJSON(userId, campaignId, emailAddress), Single));
}

Reply<OptionalText> OrbiqServerAPI::RequestQRCode(const OptionalText& userId, const RewardPtr& reward,
                                                  bool generateCode)
{
    const auto request = SendPostRequest("RequestQRCode", GetURL(Paths::RedemptionQRCode),
                                         CreateRequestQRCodeJSON(userId, reward, generateCode), Single);
    // The flag goes to the server in the body and is also kept here, so a reply to a request
    // without a code yields no text whatever it contains.
    return ReadReply<OptionalText>(request, [generateCode](const Json& reply) {
        return generateCode ? ReadText(reply[Keys::Data][Keys::QRCodePNG]) : std::nullopt;
    });
}

// The one operation here whose caller chooses between `Single` and `Concurrent`; the others fix it
// themselves.
Reply<std::optional<NotificationList>> OrbiqServerAPI::RequestNotifications(const OptionalText& userId,
                                                                            const NotificationTypeFilter& typeFilter,
                                                                            OrbiqAPIRequestType type,
                                                                            IsNotificationReported isReported)
{
    const auto request = SendPostRequest("RequestNotifications", GetURL(Paths::GameNotifications),
                                         CreateRequestNotificationsJSON(userId, typeFilter), type);
    // The predicate moves into the reader and runs when the reply is read, long after this call
    // may have returned. Whatever it refers to must live until then.
    return ReadReply<std::optional<NotificationList>>(request, [isReported = std::move(isReported)](const Json& reply) {
        return ReplyLists::ReadNotifications(reply, isReported);
    });
}

Reply<bool> OrbiqServerAPI::RefreshRedemptions(const OptionalText& userId)
{
    return ReadSuccess(SendPostRequest("RefreshRedemptions", GetURL(Paths::Redemptions),
                                       CreateRefreshRedemptionsJSON(userId), Single));
}

// The events are turned into text before the call returns, so the caller may clear or change its
// list at once.
Reply<bool> OrbiqServerAPI::SendInGameAdImpressionEvents(const OptionalText& userId, const ImpressionEventList& events)
{
    return ReadSuccess(SendPostRequest("SendInGameAdImpressionEvents", GetURL(Paths::InGameAdImpressions),
                                       CreateSendInGameAdImpressionEventsJSON(userId, events), Concurrent));
}

// `adType` is not part of the body. It is handed to the reader of the reply, which passes it on to
// the texture list.
Reply<std::optional<OrbiqAPIRequestInGameAdsResult>>
OrbiqServerAPI::RequestInGameAds(const OptionalText& userId, OrbiqInGameAdType adType,
                                 const std::vector<std::string>& textureIdFilter)
{
    const auto request = SendPostRequest("RequestInGameAds", GetURL(Paths::InGameAds),
                                         CreateRequestInGameAdsJSON(userId, textureIdFilter), Concurrent);
    return ReadReply<std::optional<OrbiqAPIRequestInGameAdsResult>>(
        request, [adType](const Json& reply) { return ReadInGameAds(reply, adType); });
}

// Joins the two as they are, so `path` must begin with a slash.
std::string OrbiqServerAPI::GetURL(std::string_view path) const
{
    return BaseUrl + std::string(path);
}

// The name is taken from the shared configuration on every call, so a change there shows in the
// next request.
std::string OrbiqServerAPI::GetGameURL(std::string_view path) const
{
    return GetURL(Text::Replace(path, "{0}", _config->GameName));
}

// An ordinary function and not a coroutine: the body is dumped to text before it returns, so
// `json` need not outlive the call.
Task<OrbiqServerAPIResponse> OrbiqServerAPI::SendPostRequest(std::string requestName, std::string url, const Json& json,
                                                             OrbiqAPIRequestType requestType)
{
    OrbiqWebRequest request = OrbiqWebRequest::Post(std::move(url), json.Dump());
    // Every body holds the game's key, and most hold the player's id.
    request.CarriesSecrets = true;
    return SendRequest(std::move(requestName), std::move(request), requestType);
}

Task<OrbiqServerAPIResponse> OrbiqServerAPI::SendRequest(std::string requestName, OrbiqWebRequest request,
                                                         OrbiqAPIRequestType requestType)
{
    // Lives in the coroutine's frame, so the count falls again however the request ends, by an
    // exception too. It stays empty for a `Concurrent` request, which is not counted.
    std::optional<RequestScope> scope;
    if (requestType == Single) {
        // No `co_await` stands between this test and the counting below. A wait there would let
        // two `Single` requests both find the count at 0 and both go out.
        if (SingleRequestOngoing())
            co_return SignalBusy(requestName);
        // Raises the count from 0 to 1, which makes the next `Single` request end as busy. It also
        // holds a shared pointer to this object, and throws if no `shared_ptr` owns it.
        scope.emplace(*this);
    }
    // Waits here instead of handing the inner task on, because `scope` must last until the answer
    // is in.
    co_return co_await DoSendRequest(std::move(requestName), std::move(request));
}

Task<OrbiqServerAPIResponse> OrbiqServerAPI::DoSendRequest(std::string requestName, OrbiqWebRequest request)
{
    const OrbiqWebResponse response = co_await OrbiqWeb::SendWebRequest(std::move(request));
    // This wait stands before the envelope is built, so the reply is not parsed until it ends.
    co_await ReadingTurns::Take(response.Data.size());
    if (response.IsNetworkError())
        co_return SignalNetworkError(requestName, response.StatusDescription);

    // Built for an HTTP error as well, since the body may hold the server's own code and message.
    // Only a network error returns before this point.
    OrbiqServerAPIResponse envelope(response.Data);
    // By the next frame a long reply has been read and its document is gone. Its nodes lay among blocks that the game
    // keeps, and the allocator gives such pages back only when asked.
    if (response.Data.size() > LongReplyBytes)
        FrameLoop::Post([] { FreedMemory::GiveBackNow(); });
    // An HTTP error is logged but does not change the envelope; callers go by the response code in
    // it.
    if (response.IsHttpError())
        Log::Error("OrbiqServerAPI: {} failed: {}", requestName, LogUtils::ServerSays(envelope.Message.value_or("")));
    co_return envelope;
}

// Ends the request without sending anything. For `ClearRewards` the message reads "Cannot perform
// ClearRewards. Another request in progress. Try again later."
OrbiqServerAPIResponse OrbiqServerAPI::SignalBusy(const std::string& requestName)
{
    const std::string message = BusyMessage(requestName);
    Log::Warning("OrbiqServerAPI: " + message);
    return {Code::EBusyTryAgain, message};
}

OrbiqServerAPIResponse OrbiqServerAPI::SignalNetworkError(const std::string& requestName,
                                                          const std::string& description)
{
    // The caller's message names only the request. The description of the failure goes to the log
    // alone.
    const std::string message = requestName + " failed due to a network error.";
    Log::Error("OrbiqServerAPI: {} {}", message, Log::Outside(description));
    return {Code::ENetworkError, message};
}

} // namespace VantrixOrbiqSDK
