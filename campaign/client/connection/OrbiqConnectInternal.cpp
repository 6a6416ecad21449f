/*
 * Sets up the one lasting connection and routes its public calls. `Created` builds the API
 * objects, fills the config they share and attaches the impression handler, but only for the
 * connection that became the instance. After that, `GetAPI` picks an API object by the current
 * environment, and each public request hands its arguments to a protected virtual counterpart.
 * Settings live twice, in this object's fields and in `_config`, so the setters write both and
 * `ApplySettings` copies the fields over again.
 */
#include "campaign/client/connection/OrbiqConnectInternal.h"

#include "campaign/client/connection/NativeAdvertisingId.h"
#include "campaign/client/impressions/OrbiqInGameAdImpressionEventHandler.h"
#include "campaign/client/objects/GameObjectUtils.h"
#include "campaign/client/text/TextBible.h"
#include "platform/device/Device.h"

namespace VantrixOrbiqSDK {

void OrbiqConnectInternal::TestAdInfo::Describe(Type<TestAdInfo>& type)
{
    type.Field("Texture", &TestAdInfo::Texture);
    type.Field("BackgroundColor", &TestAdInfo::BackgroundColor);
}

// Registers the settings under names that are separate strings: `_environment` goes by
// "environment", for example. Renaming a C++ member therefore leaves its registered name as it
// was, and a new setting needs a line here as well as a field.
void OrbiqConnectInternal::Describe(Type<OrbiqConnectInternal>& type)
{
    type.Field("environment", &OrbiqConnectInternal::_environment);
    type.Field("_presentationOrientation", &OrbiqConnectInternal::_presentationOrientation);
    type.Field("_gameName", &OrbiqConnectInternal::_gameName);
    type.Field("_baseUrlTest", &OrbiqConnectInternal::_baseUrlTest);
    type.Field("_baseUrlProduction", &OrbiqConnectInternal::_baseUrlProduction);
    type.Field("_campaignKeyTest", &OrbiqConnectInternal::_campaignKeyTest);
    type.Field("_campaignKeyProduction", &OrbiqConnectInternal::_campaignKeyProduction);
    type.Field("_defaultPrizeBox", &OrbiqConnectInternal::_defaultPrizeBox);
    type.Field("_language", &OrbiqConnectInternal::_language);
    type.Field("_requestAdvertisingId", &OrbiqConnectInternal::_requestAdvertisingId);
    type.Field("TestAdInfos", &OrbiqConnectInternal::TestAdInfos);
    type.Field("testCountryCode", &OrbiqConnectInternal::testCountryCode);
    type.Method("ApplySettings", &OrbiqConnectInternal::ApplySettings);
}

void OrbiqConnectInternal::language(const std::string& value)
{
    // The field and the config change together or not at all. A language that the text table lacks
    // is logged, and the previous one stays in force.
    if (TextBible::IsLanguageAvailable(value))
        _config->Language = _language = value;
    else
        Log::Error("Invalid language.");
}

IOrbiqAPI& OrbiqConnectInternal::GetAPI() const
{
    // `InitApis` creates the local test API last, so once this pointer is set the other two are
    // set as well. It is empty before `Created` has run, and also on a duplicate connection, which
    // returns from `Created` early.
    if (!_localTestApi)
        throw std::logic_error("This connection has not been set up.");
    if (_environment == OrbiqEnvironment::Production)
        return *_productionApi;
    if (_environment == OrbiqEnvironment::Test)
        return *_testApi;
    return *_localTestApi;
}

void OrbiqConnectInternal::SetCountryCodeOverride(const std::string& countryCodeOverride)
{
    // The field is written along with the config because `ApplySettings` copies `testCountryCode`
    // into the config. If only the config were changed, the next `ApplySettings` would bring back
    // the old country.
    _config->CountryOverride = testCountryCode = countryCodeOverride;
}

void OrbiqConnectInternal::ApplySettings()
{
    // Both server APIs were given this same config object, so one write serves the two of them.
    // Keys differ between them and are set on each object instead. The base URLs are handed over
    // only in `InitApis`, so an edit to them has no effect here.
    _config->GameName = _gameName;
    _config->Language = _language;
    _config->CountryOverride = testCountryCode;
    // The API objects do not exist until `Created` has run, and settings may be applied before
    // that. `InitApis` then passes on the current key anyway.
    if (_testApi)
        _testApi->ApiKey = _campaignKeyTest;
    if (_productionApi)
        _productionApi->ApiKey = _campaignKeyProduction;
}

void OrbiqConnectInternal::Created()
{
    // The base class decides first whether this connection becomes the instance. If another one
    // already is, it has asked for this object to be destroyed, and nothing below may run: setting
    // `baseInstance` would take it away from the connection that stays.
    OrbiqConnect::Created();
    if (instance() != this)
        return;

    baseInstance = this;
    assetCache = std::make_unique<OrbiqAssetCache>();
    // The APIs receive the shared config while it is still blank, and `InitConfig` fills it in
    // place afterwards. Replacing the config object there, instead of changing it, would leave the
    // APIs with the blank one.
    InitApis();
    InitConfig();
    InitEventFrameworks();
    InitInGameAdImpressionEventHandler();
    Owner().KeepAcrossScenes();
    Log::Info("Orbiq SDK using Built-in Render Pipeline.");
}

void OrbiqConnectInternal::Started()
{
    // A duplicate must not switch the text table to its own language, which may differ from that
    // of the connection in use.
    if (baseInstance == this)
        TextBible::SetLanguage(_language);
}

void OrbiqConnectInternal::InitApis()
{
    _testApi = std::make_shared<OrbiqServerAPI>(_config, _campaignKeyTest, _baseUrlTest);
    _productionApi = std::make_shared<OrbiqServerAPI>(_config, _campaignKeyProduction, _baseUrlProduction);
    _localTestApi = std::make_shared<OrbiqLocalTestAPI>();
}

void OrbiqConnectInternal::InitConfig()
{
    _config->GameName = _gameName;
    _config->DeviceModel = Device::Description().model;
    _config->DevicePlatform = Text::ToLower(Device::Description().platform);
    _config->Language = _language;
    // With the setting off, the id is never asked for and `AdvertisingId` keeps its initial value.
    if (!_requestAdvertisingId)
        return;

    // The answer may come long after this call, so the lambda holds the shared config and not
    // `this`. It can then still be written to if the connection has been destroyed in the
    // meantime. Requests that are sent before the answer go out without the id.
    NativeAdvertisingId::RequestAdvertisingIdentifierAsync(
        [config = _config](const std::string& advertisingId, bool /*trackingEnabled*/, const std::string& error) {
            // On failure the config is left as it was. The error needs no handling here, as the id
            // is simply not known.
            if (error.empty())
                config->AdvertisingId = advertisingId;
        });
}

void OrbiqConnectInternal::InitInGameAdImpressionEventHandler()
{
    // The handler is attached to the connection's own object, so the `KeepAcrossScenes` call in
    // `Created` covers it too.
    GameObjectUtils::EnsureComponent(&Owner(), _inGameAdImpressionEventHandler);
}

void OrbiqConnectInternal::RequestCampaignShowcase(OnRequestCampaignShowcaseCompleted onCompleted,
                                                   const std::string& countryCodeOverride)
{
    // Like the other public requests below, this one only forwards. The work belongs to the
    // virtual `Internal` method, which a subclass can replace without touching the public
    // interface. The callback is moved along, so it must not be used here afterwards.
    InternalRequestCampaignShowcase(std::move(onCompleted), countryCodeOverride);
}

void OrbiqConnectInternal::RequestCampaigns(const OptionalText& userID, OnRequestCampaignsCompleted onCompleted,
                                            const std::string& countryCodeOverride)
{
    InternalRequestCampaigns(userID, std::move(onCompleted), countryCodeOverride);
}

void OrbiqConnectInternal::RequestCampaign(const OptionalText& userID, OnRequestCampaignCompleted onCompleted,
                                           const std::string& countryCodeOverride)
{
    InternalRequestCampaign(userID, std::move(onCompleted), countryCodeOverride);
}

void OrbiqConnectInternal::ClaimCampaignPrize(const OptionalText& userID, const CampaignPtr& campaign,
                                              OnClaimCampaignCompleted onCompleted)
{
    InternalClaimCampaign(userID, campaign, std::move(onCompleted));
}

void OrbiqConnectInternal::RequestCampaignHistory(const OptionalText& userID,
                                                  OnRequestCampaignHistoryCompleted onCompleted)
{
    InternalRequestCampaignHistory(userID, std::move(onCompleted));
}

void OrbiqConnectInternal::RequestRedemptionEmail(const OptionalText& userID, const OptionalText& campaignID,
                                                  const std::string& emailAddress,
                                                  OnRequestRedemptionEmailCompleted onCompleted)
{
    InternalRequestRedemptionEmail(userID, campaignID, emailAddress, std::move(onCompleted));
}

void OrbiqConnectInternal::RequestQRCode(const OptionalText& userID, const RewardPtr& reward, bool generateCode,
                                         OnRequestQRCodeCompleted onCompleted)
{
    InternalRequestQRCode(userID, reward, generateCode, std::move(onCompleted));
}

void OrbiqConnectInternal::ClearRewards(const OptionalText& userID, OnClearRewardsCompleted onCompleted)
{
    InternalClearRewards(userID, std::move(onCompleted));
}

void OrbiqConnectInternal::RequestNotifications(const OptionalText& userID, const NotificationTypeFilter& typeFilter,
                                                OnRequestNotificationsCompleted onCompleted)
{
    // A one-off request is marked `Single` and passes an empty check, because it has no record of
    // notifications that were reported earlier. Such a record matters only to polling.
    InternalRequestNotifications(userID, typeFilter, OrbiqAPIRequestType::Single, std::move(onCompleted), {});
}

void OrbiqConnectInternal::ClaimInGameRewards(const OptionalText& userID, const std::vector<std::string>& campaignIDs,
                                              OnClaimInGameRewardsCompleted onCompleted)
{
    InternalClaimInGameRewards(userID, campaignIDs, std::move(onCompleted));
}

void OrbiqConnectInternal::RequestInGameAds(const OptionalText& userID, OrbiqInGameAdType adType,
                                            const std::vector<std::string>& textureIDFilter,
                                            OnRequestInGameAdsCompleted onCompleted)
{
    InternalRequestInGameAds(userID, adType, textureIDFilter, std::move(onCompleted));
}

void OrbiqConnectInternal::RefreshRedemptions(const OptionalText& userID, OnRefreshRedemptionsCompleted onCompleted)
{
    InternalRefreshRedemptions(userID, std::move(onCompleted));
}

void OrbiqConnectInternal::RedeemPrizeCode(const RewardPtr& reward)
{
    // The check comes first because the next line dereferences the pointer. From there on only the
    // URL and the code are passed, not the reward.
    RequireArgument(reward, "reward");
    InternalRedeemPrizeCode(reward->redemptionURL(), reward->redemptionCode());
}

void OrbiqConnectInternal::ClearCache()
{
    OrbiqAssetCache::ClearCache();
}

void OrbiqConnectInternal::PushInGameAdLoadImpression(const OptionalText& userId, const ImpressionSource& source)
{
    _inGameAdImpressionEventHandler->PushInGameAdLoadImpression(userId, source);
}

void OrbiqConnectInternal::PushInGameAdScreenTimeImpression(const OptionalText& userId, const ImpressionSource& source,
                                                            ScreenTime screenTime)
{
    _inGameAdImpressionEventHandler->PushInGameAdScreenTimeImpression(userId, source, screenTime);
}

void OrbiqConnectInternal::SendInGameAdImpressionEvents(const OptionalText& userID,
                                                        const ImpressionEventList& inGameAdImpressionEvents,
                                                        OnSendInGameImpressionEventsCompleted onCompleted)
{
    InternalSendInGameAdImpressionEvents(userID, inGameAdImpressionEvents, std::move(onCompleted));
}

void OrbiqConnectInternal::WritePendingInGameAdImpressionEventsToDisk()
{
    // The handle is empty on a connection that has not been set up, such as a duplicate, and there
    // is then nothing to write.
    if (_inGameAdImpressionEventHandler)
        _inGameAdImpressionEventHandler->WritePendingAdImpressionEventsToDisk();
}

} // namespace VantrixOrbiqSDK
