/*
 * Builds the JSON body of each server operation. A builder starts from `ForUser` or
 * `ForOptionalUser`, depending on whether a player without an id is told to the server as null or
 * left out. It then adds the members of the operation, for some the country and the advertising
 * id, and last the common parameters that every body needs. The configuration and the key are read
 * while the body is built, so a body reflects their state at the time of the call.
 */
#include "campaign/client/api/OrbiqServerAPI.h"

#include "campaign/client/SdkVersion.h"
#include "campaign/client/api/ReturnValues.h"

namespace VantrixOrbiqSDK {
namespace {

using ReturnValues::ToJson;

namespace ParameterKeys {

// These are the names the server reads. Their values are part of the protocol, while the
// constants' own names are free to change.
constexpr char UserId[] = "user_id";
constexpr char UserReset[] = "user_reset";
constexpr char CampaignId[] = "campaign_id";
constexpr char CampaignIds[] = "campaign_ids";
constexpr char Email[] = "email";
constexpr char GenerateCode[] = "generate_code";
constexpr char NotificationTypes[] = "notification_types";
constexpr char TextureIds[] = "texture_ids";
constexpr char Country[] = "country";
constexpr char AdvertisingId[] = "advertising_id";

// From here to `EndTimestamp` the names describe one impression event, apart from `Events`, which
// holds the list of them.
constexpr char Events[] = "events";
constexpr char EventId[] = "event_id";
constexpr char SessionId[] = "session_id";
constexpr char TextureId[] = "texture_id";
constexpr char SurfaceId[] = "surface_id";
constexpr char GameObjectName[] = "game_object_name";
constexpr char AssetImage[] = "asset_image";
constexpr char LoadCount[] = "load_count";
constexpr char ScreenTimes[] = "screen_times";
constexpr char StartTimestamp[] = "start_timestamp";
constexpr char EndTimestamp[] = "end_timestamp";

constexpr char Language[] = "language";
constexpr char SdkVersion[] = "sdk_version";
constexpr char Key[] = "key";
constexpr char Model[] = "model";
constexpr char Platform[] = "platform";
constexpr char GameEngine[] = "game_engine";
constexpr char RenderPipeline[] = "render_pipeline";

} // namespace ParameterKeys

namespace Keys = ParameterKeys;

/// A body that always names the user, if need be as null.
Json ForUser(const OptionalText& userId, std::initializer_list<std::pair<const char*, Json>> members = {})
{
    Json json = Json::Object({{Keys::UserId, ToJson(userId)}});
    for (const auto& [key, value] : members)
        json.Set(key, value);
    return json;
}

/// A body that leaves out a user who has no id yet.
Json ForOptionalUser(const OptionalText& userId, std::initializer_list<std::pair<const char*, Json>> members = {})
{
    // Builds the full body and then takes the id out. An empty string counts as no id, just like
    // an absent one.
    Json json = ForUser(userId, members);
    if (IsNullOrEmpty(userId))
        json.Remove(Keys::UserId);
    return json;
}

// Only the session id is dropped when it is empty; the other members are written in any case. The
// key `game_object_name` carries the event's `ObjectPath`.
Json EventToJson(const OrbiqInGameAdImpressionEvent& event)
{
    // An event without screen times still sends this array, empty. The times stay in milliseconds.
    const Json screenTimes = Json::Array();
    for (const ScreenTime& time : event.ScreenTimes)
        screenTimes.Add(Json::Object(
            {{Keys::StartTimestamp, time.StartTimeMilliseconds}, {Keys::EndTimestamp, time.EndTimeMilliseconds}}));

    Json json = Json::Object({
        {Keys::EventId, event.EventId},
        {Keys::SessionId, ToJson(event.SessionId)},
        {Keys::TextureId, ToJson(event.TextureId)},
        {Keys::SurfaceId, ToJson(event.SurfaceId)},
        {Keys::GameObjectName, ToJson(event.ObjectPath)},
        {Keys::CampaignId, ToJson(event.CampaignId)},
        {Keys::AssetImage, ToJson(event.AssetImageUrl)},
        {Keys::LoadCount, event.LoadCount},
        {Keys::ScreenTimes, screenTimes},
    });
    if (IsNullOrEmpty(event.SessionId))
        json.Remove(Keys::SessionId);
    return json;
}

} // namespace

// The one body that does not mention the user: the showcase is the same question for everybody.
Json OrbiqServerAPI::CreateRequestCampaignShowcaseJSON() const
{
    return AddCommonParameters(AddCountryOverride(Json::Object()));
}

// Leaves out a missing id, so a player who has none yet can still ask for campaigns.
Json OrbiqServerAPI::CreateRequestCampaignsJSON(const OptionalText& userId) const
{
    return AddCommonParameters(AddCountryOverride(ForOptionalUser(userId)));
}

// The same body as for the list; only the URL tells the server that one campaign is wanted.
Json OrbiqServerAPI::CreateRequestCampaignJSON(const OptionalText& userId) const
{
    return CreateRequestCampaignsJSON(userId);
}

Json OrbiqServerAPI::CreateClaimCampaignPrizeJSON(const OptionalText& userId, const CampaignPtr& campaign) const
{
    // A null campaign is sent as a null `campaign_id` and is not dereferenced.
    return AddCommonParameters(ForUser(userId, {{Keys::CampaignId, campaign ? ToJson(campaign->id()) : nullptr}}));
}

Json OrbiqServerAPI::CreateRequestCampaignHistoryJSON(const OptionalText& userId) const
{
    return AddCommonParameters(ForUser(userId));
}

Json OrbiqServerAPI::CreateClaimInGameRewardJSON(const OptionalText& userId,
                                                 const std::vector<std::string>& campaignIds) const
{
    return AddCommonParameters(ForUser(userId, {{Keys::CampaignIds, ToJson(campaignIds)}}));
}

Json OrbiqServerAPI::CreateClearRewardsJSON(const OptionalText& userId) const
{
    // Without an id the body still asks for the reset, but names no user.
    return AddCommonParameters(ForOptionalUser(userId, {{Keys::UserReset, ReturnValues::True}}));
}

Json OrbiqServerAPI::CreateRequestRedemptionEmailJSON(const OptionalText& userId, const OptionalText& campaignId,
                                                      const std::string& emailAddress) const
{
    return AddCommonParameters(ForUser(userId, {{Keys::CampaignId, ToJson(campaignId)}, {Keys::Email, emailAddress}}));
}

Json OrbiqServerAPI::CreateRequestQRCodeJSON(const OptionalText& userId, const RewardPtr& reward,
                                             bool generateCode) const
{
    // The server is asked by campaign, so the reward's id goes out as `campaign_id`; a null reward
    // gives null.
    const Json campaignId = reward ? ToJson(reward->id()) : nullptr;
    return AddCommonParameters(ForUser(userId, {{Keys::CampaignId, campaignId}, {Keys::GenerateCode, generateCode}}));
}

Json OrbiqServerAPI::CreateRequestNotificationsJSON(const OptionalText& userId,
                                                    const NotificationTypeFilter& typeFilter) const
{
    // The filter is sent as a list of type names, not as the filter's own values.
    const Json types = ToJson(NotificationUtils::GetTypeNames(typeFilter));
    return AddCommonParameters(ForUser(userId, {{Keys::NotificationTypes, types}}));
}

Json OrbiqServerAPI::CreateRefreshRedemptionsJSON(const OptionalText& userId) const
{
    return AddCommonParameters(ForUser(userId));
}

// Puts all events into one body in the order given. An empty list gives an empty `events` array.
Json OrbiqServerAPI::CreateSendInGameAdImpressionEventsJSON(const OptionalText& userId,
                                                            const ImpressionEventList& events) const
{
    const Json list = Json::Array();
    for (const OrbiqInGameAdImpressionEvent& event : events)
        list.Add(EventToJson(event));
    return AddCommonParameters(ForUser(userId, {{Keys::Events, list}}));
}

Json OrbiqServerAPI::CreateRequestInGameAdsJSON(const OptionalText& userId,
                                                const std::vector<std::string>& textureIdFilter) const
{
    const Json json = ForOptionalUser(userId, {{Keys::TextureIds, ToJson(textureIdFilter)}});
    // Of all the bodies, only this one carries the advertising id. The country goes here and into
    // the showcase and campaign requests.
    return AddCommonParameters(AddAdvertisingId(AddCountryOverride(json)));
}

Json OrbiqServerAPI::AddCommonParameters(Json json) const
{
    json.Set(Keys::Language, _config->Language);
    json.Set(Keys::SdkVersion, SdkVersion::Version);
    json.Set(Keys::Key, ApiKey);
    json.Set(Keys::Model, _config->DeviceModel);
    json.Set(Keys::Platform, _config->DevicePlatform);
    // Gives "velmor 1.0.0", the engine's name and version, whereas `sdk_version` above is
    // "velmor-4.7.0" with the SDK's own number.
    json.Set(Keys::GameEngine, fmt::format("{} {}", SdkVersion::EngineName, SdkVersion::EngineVersion));
    json.Set(Keys::RenderPipeline, "BuiltinRenderPipeline");
    return json;
}

Json OrbiqServerAPI::AddCountryOverride(Json json) const
{
    // A blank override leaves the member out altogether, so the server sees no country rather than
    // an empty one.
    if (!Text::IsBlank(_config->CountryOverride))
        json.Set(Keys::Country, _config->CountryOverride);
    return json;
}

Json OrbiqServerAPI::AddAdvertisingId(Json json) const
{
    if (!Text::IsBlank(_config->AdvertisingId))
        json.Set(Keys::AdvertisingId, _config->AdvertisingId);
    return json;
}

} // namespace VantrixOrbiqSDK
