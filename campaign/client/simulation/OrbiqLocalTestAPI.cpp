/*
 * Answers campaign API calls from memory in place of a server. A public call describes itself in a
 * Request with ordered requirements and hands it to Answer, together with a function that produces
 * the data. Simulate waits out the delay, Judge checks the requirements and may draw a network
 * failure, and the function runs on IOk alone. Records come from TestContent. The campaign and
 * history maps carry state between calls: a claim moves a campaign out of the offer and into the
 * history, where emails, notifications and in-game claims look it up.
 */
#include "campaign/client/simulation/OrbiqLocalTestAPI.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/simulation/TestContent.h"
#include "platform/base/Random.h"

namespace VantrixOrbiqSDK {
namespace {

using enum OrbiqAPIRequestType;
using Code = OrbiqConnectResponseCode;

// Null is written bare and text in quotes, so a missing id can be told from an id that spells the
// same word.
std::string Quote(const OptionalText& text)
{
    return text ? '"' + *text + '"' : "<null>";
}

std::string Quote(const std::vector<std::string>& texts)
{
    std::vector<std::string> quoted;
    for (const std::string& text : texts)
        quoted.push_back(Quote(text));
    return '[' + Text::Join(quoted, ", ") + ']';
}

/// `Operation(userId="sha256:…", name=value)`. It is logged, and answered as a message, so it names the user by the
/// digest of the id alone.
std::string Description(std::string_view operation, const OptionalText& userId,
                        std::initializer_list<std::pair<std::string_view, std::string>> arguments = {})
{
    std::string text = fmt::format("{}(userId={}", operation,
                                   Quote(userId ? OptionalText(LogUtils::UserIdDigest(*userId)) : std::nullopt));
    for (const auto& [name, value] : arguments)
        text += fmt::format(", {}={}", name, value);
    return text + ')';
}

// A missing id starts a new user on every call. The answer carries the new id, and the caller has
// to send it back to be offered the same campaigns again.
std::string EnsureUserId(const OptionalText& userId)
{
    return IsNullOrEmpty(userId) ? Text::Replace(Random::NewUuid(), "-", "") : *userId;
}

std::string CreateSessionIdForResponse()
{
    return Random::NewUuid();
}

template <class T>
bool DoesFilterAllowItem(const std::vector<T>& filter, const T& item)
{
    return filter.empty() || std::ranges::find(filter, item) != filter.end();
}

bool Acknowledge()
{
    return true;
}

} // namespace

OrbiqLocalTestAPI::InGameAdTextureInfo::InGameAdTextureInfo(std::string textureId, Vec2i textureSize,
                                                            std::vector<PixelRect> textureRegions)
    : TextureId(std::move(textureId)), TextureSize(textureSize), TextureRegions(std::move(textureRegions))
{
    if (textureSize.x <= 0 || textureSize.y <= 0)
        throw ArgumentError("textureSize", "textureSize must have positive x and y.");
}

void OrbiqLocalTestAPI::RequestCampaignsCampaignCount(int count)
{
    if (count < 0)
        Log::Warning("Attempted to set a negative RequestCampaignsCampaignCount value. Setting to 0.");
    // A count of -3 is logged and stored as 0, after which campaign requests answer INoCampaigns.
    // The size conversion in GetOrCreateCampaignsForResponse relies on the value never being
    // negative.
    _requestCampaignsCampaignCount = std::max(count, 0);
}

template <class T>
Reply<T> OrbiqLocalTestAPI::Answer(Request request, std::function<T()> serve)
{
    // Holds a share of this object until the answer is ready, since the checks and serve reach
    // into its members after the wait. The object therefore has to be owned by a shared pointer.
    const auto keepAlive = shared_from_this();
    LogUtils::ConditionalLog(LogFlags, OrbiqLocalTestAPILogFlags::Requests, "#00FFFF", "OrbiqLocalTestAPI Request",
                             "Simulating request: " + request.description);
    const OrbiqLocalTestAPIResponse outcome = co_await Simulate(std::move(request));
    LogUtils::ConditionalLog(LogFlags, OrbiqLocalTestAPILogFlags::Responses, "#FFFF00", "OrbiqLocalTestAPI Response",
                             outcome.ToString());
    // Any code but IOk gives an empty T, INoCampaigns included: null for an optional or a pointer,
    // false for a bool.
    co_return OrbiqAPIResponse<T>(outcome.ResponseCode == Code::IOk ? serve() : T{}, outcome.ResponseCode,
                                  outcome.Message);
}

Task<OrbiqLocalTestAPIResponse> OrbiqLocalTestAPI::Simulate(Request request)
{
    std::optional<RequestScope> scope;
    if (request.type == Single) {
        // A second Single request is turned away at once, without the delay or a check of its
        // requirements. Concurrent requests neither look at the gate nor take it.
        if (SingleRequestOngoing()) {
            const std::string message = BusyMessage(request.description);
            Log::Warning("OrbiqLocalTestAPI: " + message);
            co_return {Code::EBusyTryAgain, message};
        }
        scope.emplace(*this);
    }
    // Time is counted in whole frames: at 0.05 seconds a frame, the default 0.125 takes three and
    // ends at 0.15. A delay of 0 is judged without waiting for a frame.
    for (float waited = 0; waited < DelaySeconds;) {
        waited += Clock::UnscaledDeltaTime();
        co_await NextFrame();
    }
    co_return Judge(request);
}

// Walks the requirements in order, and the first unmet one decides the answer. The simulated
// network failure comes last, so a request with a bad argument gets the same answer whatever the
// error probability is.
OrbiqLocalTestAPIResponse OrbiqLocalTestAPI::Judge(const Request& request) const
{
    for (const auto& [check, code, message] : request.requirements) {
        if (!check || check())
            continue;
        if (IsErrorResponseCode(code))
            Log::Error("{0} - {1}: {2}", "OrbiqLocalTestAPI", EnumName(code), message);
        return {code, message};
    }
    // At a probability of 0 no fraction from 0 upwards is below it, so nothing fails; 0.25 would
    // fail about one request in four.
    if (Random::Source().Fraction() < NetworkErrorProbability) {
        const std::string message = request.description + " failed due to a simulated network error.";
        Log::Error("OrbiqLocalTestAPI: " + message);
        return {Code::ENetworkError, message};
    }
    return {Code::IOk, std::string(DefaultSuccessMessage)};
}

// Has to stand before requirements that dereference the id: Judge stops at the first failure, so
// they run only when a user id is present. The id is captured by value because the check runs
// after the delay.
OrbiqLocalTestAPI::Requirement OrbiqLocalTestAPI::RequireUserId(const OptionalText& userId)
{
    return {[userId] { return !IsNullOrEmpty(userId); }, Code::EInvalidUserId, "Invalid user ID"};
}

template <class Result>
Reply<std::optional<Result>> OrbiqLocalTestAPI::AnswerWithCampaigns(std::string_view operation, OptionalText userId)
{
    const Requirement hasCampaigns{[this] { return _requestCampaignsCampaignCount > 0; }, Code::INoCampaigns,
                                   "No campaigns available."};
    bool noneGenerated = false;
    // Capturing by reference works because this coroutine's frame, with userId and noneGenerated
    // in it, stays in place until the awaited answer is complete.
    auto response =
        co_await Answer<std::optional<Result>>({Description(operation, userId), Single, {hasCampaigns}}, [&] {
            const std::string user = EnsureUserId(userId);
            const CampaignList& campaigns = GetOrCreateCampaignsForResponse(user);
            noneGenerated = campaigns.empty();
            if constexpr (std::is_same_v<Result, OrbiqAPIRequestCampaignsResult>)
                return Result{user, campaigns};
            else
                return Result{user, noneGenerated ? nullptr : campaigns.front()};
        });
    // Covers a positive count for which no campaign could be created. The result keeps its user
    // id; only the code changes.
    if (noneGenerated)
        response.ResponseCode = Code::INoCampaigns;
    co_return response;
}

Reply<std::optional<ShowcaseList>> OrbiqLocalTestAPI::RequestCampaignShowcase()
{
    return Answer<std::optional<ShowcaseList>>({"RequestCampaignShowcase", Single}, [this] {
        return TestContent::CreateCampaignShowcase(RequestCampaignShowcaseDataCount);
    });
}

Reply<std::optional<OrbiqAPIRequestCampaignsResult>> OrbiqLocalTestAPI::RequestCampaigns(const OptionalText& userId)
{
    return AnswerWithCampaigns<OrbiqAPIRequestCampaignsResult>("RequestCampaigns", userId);
}

Reply<std::optional<OrbiqAPIRequestCampaignResult>> OrbiqLocalTestAPI::RequestCampaign(const OptionalText& userId)
{
    return AnswerWithCampaigns<OrbiqAPIRequestCampaignResult>("RequestCampaign", userId);
}

Reply<CampaignRewardPtr> OrbiqLocalTestAPI::ClaimCampaignPrize(const OptionalText& userId, const CampaignPtr& campaign)
{
    const Request request{
        Description("ClaimCampaignPrize", userId, {{"campaignId", Quote(campaign ? campaign->id() : std::nullopt)}}),
        Single,
        {RequireUserId(userId),
         {[campaign] { return campaign != nullptr; }, Code::ECampaignNull, "Campaign was null."}},
    };
    // Captured by value, since the arguments may be gone when this runs. The user id and the
    // campaign can be dereferenced because both requirements have been met by then.
    return Answer<CampaignRewardPtr>(request, [this, userId, campaign] {
        const auto reward = TestContent::CreateCampaignReward(campaign);
        AddCampaignRewardToCampaignHistory(*userId, *reward);
        RemoveCampaign(*userId, campaign);
        return reward;
    });
}

Reply<std::optional<HistoryList>> OrbiqLocalTestAPI::RequestCampaignHistory(const OptionalText& userId)
{
    // Looking up an unknown user adds an empty history, which is why emptiness is tested and not
    // presence in the map.
    const Requirement hasClaimed{[this, userId] { return !_campaignHistoryByUserId[*userId].empty(); },
                                 Code::IUserDoesNotExist, "User doesn't exist (hasn't claimed a reward yet)."};
    const Request request{Description("RequestCampaignHistory", userId), Single, {RequireUserId(userId), hasClaimed}};
    return Answer<std::optional<HistoryList>>(request, [this, userId] {
        const auto& history = _campaignHistoryByUserId[*userId];
        return HistoryList(history.begin(), history.end());
    });
}

// Ids not found in the history are passed over, and the answer is still true. Rewards newly
// claimed by one call share one claim time.
Reply<bool> OrbiqLocalTestAPI::ClaimInGameRewards(const OptionalText& userId,
                                                  const std::vector<std::string>& campaignIds)
{
    const std::string description = Description("ClaimInGameRewards", userId, {{"campaignIds", Quote(campaignIds)}});
    return Answer<bool>({description, Concurrent, {RequireUserId(userId)}}, [this, userId, campaignIds] {
        MarkInGameRewardsClaimed(*userId, campaignIds, Clock::UtcNow().Ticks());
        return true;
    });
}

// Afterwards a history request answers IUserDoesNotExist until the next claim. The campaigns on
// offer are kept.
Reply<bool> OrbiqLocalTestAPI::ClearRewards(const OptionalText& userId)
{
    return Answer<bool>({Description("ClearRewards", userId), Single, {RequireUserId(userId)}}, [this, userId] {
        _campaignHistoryByUserId.erase(*userId);
        return true;
    });
}

Reply<bool> OrbiqLocalTestAPI::RequestRedemptionEmail(const OptionalText& userId, const OptionalText& campaignId,
                                                      const std::string& emailAddress)
{
    const Requirement wasClaimed{[this, userId, campaignId] { return FindInHistory(*userId, campaignId) != nullptr; },
                                 Code::EInvalidCampaignId, "Invalid campaign ID"};
    const Requirement hasAddress{[emailAddress] { return !Text::IsBlank(emailAddress); }, Code::EInvalidEmailAddress,
                                 "Invalid email address"};
    // The address is masked because the description ends up in the log and in error messages.
    const std::string description =
        Description("RequestRedemptionEmail", userId,
                    {{"campaignId", Quote(campaignId)}, {"emailAddress", Quote(std::string(LogUtils::Mask))}});
    return Answer<bool>({description, Single, {RequireUserId(userId), wasClaimed, hasAddress}}, Acknowledge);
}

Reply<OptionalText> OrbiqLocalTestAPI::RequestQRCode(const OptionalText& userId, const RewardPtr& reward,
                                                     bool generateCode)
{
    const OptionalText campaignId = reward ? reward->id() : std::nullopt;
    const Requirement hasReward{[campaignId] { return !IsNullOrEmpty(campaignId); }, Code::ECampaignNull,
                                "Campaign was null."};
    const std::string description = Description(
        "RequestQRCode", userId,
        {{"campaignId", Quote(campaignId)}, {"generateCode", Quote(ReturnValues::StringifyBool(generateCode))}});
    // Asking for no code is a success with a null answer, to be told from a failure by the
    // response code.
    return Answer<OptionalText>({description, Single, {RequireUserId(userId), hasReward}}, [generateCode] {
        return generateCode ? OptionalText(TestContent::TestQRCode()) : std::nullopt;
    });
}

Reply<std::optional<NotificationList>> OrbiqLocalTestAPI::RequestNotifications(const OptionalText& userId,
                                                                               const NotificationTypeFilter& typeFilter,
                                                                               OrbiqAPIRequestType type,
                                                                               IsNotificationReported)
{
    // One for each prize of the user with an in-game reward not yet claimed: a handful.
    const std::string description =
        Description("RequestNotifications", userId, {{"types", Quote(NotificationUtils::GetTypeNames(typeFilter))}});
    return Answer<std::optional<NotificationList>>(
        {description, type, {RequireUserId(userId)}},
        [this, userId, typeFilter] { return CreateNotifications(*userId, typeFilter); });
}

Reply<bool> OrbiqLocalTestAPI::RefreshRedemptions(const OptionalText& userId)
{
    return Answer<bool>({Description("RefreshRedemptions", userId), Single, {RequireUserId(userId)}}, Acknowledge);
}

Reply<bool> OrbiqLocalTestAPI::SendInGameAdImpressionEvents(const OptionalText& userId,
                                                            const ImpressionEventList& events)
{
    const std::string description =
        Description("SendInGameAdImpressionEvents", userId, {{"inGameAdImpressionEvents", Quote(GetEventIds(events))}});
    return Answer<bool>({description, Concurrent, {RequireUserId(userId)}}, Acknowledge);
}

Reply<std::optional<OrbiqAPIRequestInGameAdsResult>>
OrbiqLocalTestAPI::RequestInGameAds(const OptionalText& userId, OrbiqInGameAdType adType,
                                    const std::vector<std::string>& textureIdFilter)
{
    const std::string description = Description(
        "RequestInGameAds", userId, {{"adType", Quote(EnumName(adType))}, {"textureIdFilter", Quote(textureIdFilter)}});
    // No user id is required: a missing one is made up and returned. The session id is drawn once,
    // so the result and its textures carry the same one.
    return Answer<std::optional<OrbiqAPIRequestInGameAdsResult>>(
        {description, Concurrent}, [this, userId, textureIdFilter] {
            const std::string sessionId = CreateSessionIdForResponse();
            return OrbiqAPIRequestInGameAdsResult{EnsureUserId(userId), sessionId,
                                                  CreateInGameAdTextureInfosForResponse(sessionId, textureIdFilter),
                                                  Thresholds};
        });
}

// Tops the user's list up to the wanted count and keeps what is already there. With a count of 5
// the first user gets campaigns 1 to 5; once one is claimed, that user's next request adds number
// 6. Numbers run on across users, so generated ids do not repeat within one simulation.
const CampaignList& OrbiqLocalTestAPI::GetOrCreateCampaignsForResponse(const std::string& userId)
{
    CampaignList& campaigns = _currentCampaignsByUserId[userId];
    const size_t wanted = _requestCampaignsCampaignCount;
    for (size_t i = campaigns.size(); i < wanted; ++i)
        Guarded([&] { campaigns.push_back(TestContent::CreateCampaign(++_campaignNumber)); });
    // Lowering the count from 5 to 3 drops the last two for good. The minimum keeps resize from
    // filling the list with null campaigns when some could not be created.
    campaigns.resize(std::min(campaigns.size(), wanted));
    return campaigns;
}

void OrbiqLocalTestAPI::RemoveCampaign(const std::string& userId, const CampaignPtr& campaign)
{
    // Compares pointers, not ids: another object with the same id removes nothing from the offer.
    std::erase(_currentCampaignsByUserId[userId], campaign);
}

void OrbiqLocalTestAPI::AddCampaignRewardToCampaignHistory(const std::string& userId,
                                                           const OrbiqCampaignRewardInternal& reward)
{
    _campaignHistoryByUserId[userId].push_back(TestContent::CreateHistoryEntry(reward));
}

// The first match is the earliest claim, since entries are appended. No match gives null, which
// callers use as the test for a claimed campaign.
OrbiqLocalTestAPI::HistoryEntry OrbiqLocalTestAPI::FindInHistory(const std::string& userId,
                                                                 const OptionalText& campaignId)
{
    for (const HistoryEntry& entry : _campaignHistoryByUserId[userId])
        if (entry->id() == campaignId)
            return entry;
    return nullptr;
}

// Besides listing, this changes the history: reporting an entry that is not yet confirmed also
// sets its confirmation time. A later call creates the notification afresh with a new time, while
// an entry already confirmed keeps its own.
NotificationList OrbiqLocalTestAPI::CreateNotifications(const std::string& userId,
                                                        const NotificationTypeFilter& typeFilter)
{
    NotificationList notifications;
    if (!DoesFilterAllowItem(typeFilter, OrbiqNotificationType::IN_GAME_REWARD))
        return notifications;

    for (const HistoryEntry& entry : _campaignHistoryByUserId[userId]) {
        if (!entry->inGameRewardForRedemption() || entry->inGameRewardForRedemptionClaimed())
            continue;
        notifications.push_back(TestContent::CreateRewardNotification(*entry->inGameRewardForRedemption()));
        if (!entry->redemptionConfirmed())
            entry->SetRedemptionConfirmedTimestamp(notifications.back()->data()->redemptionConfirmedTimestamp());
    }
    return notifications;
}

// An entry already claimed keeps its first time, so a repeated id changes nothing.
void OrbiqLocalTestAPI::MarkInGameRewardsClaimed(const std::string& userId, const std::vector<std::string>& campaignIds,
                                                 int64_t timestamp)
{
    for (const std::string& campaignId : campaignIds)
        if (const HistoryEntry entry = FindInHistory(userId, campaignId);
            entry && !entry->inGameRewardForRedemptionClaimed())
            entry->SetInGameRewardForRedemptionClaimTimestamp(timestamp);
}

AdTextureInfoList
OrbiqLocalTestAPI::CreateInGameAdTextureInfosForResponse(const std::string& sessionId,
                                                         const std::vector<std::string>& textureIdFilter) const
{
    AdTextureInfoList infos;
    // With the default textures, a filter naming TestSquare gives one record and an empty filter
    // gives both.
    for (const InGameAdTextureInfo& info : InGameAdTextureInfos)
        if (DoesFilterAllowItem(textureIdFilter, info.TextureId))
            infos.push_back(
                TestContent::CreateAdTexture(sessionId, info.TextureId, info.TextureSize, info.TextureRegions));
    return infos;
}

} // namespace VantrixOrbiqSDK
