#include "services/analytics/systems/AnalyticsSystem_Singular.h"

#include "platform/device/Analytics.h"

namespace BrellowEngine {

void AnalyticsSystem_Singular::Describe(Type<AnalyticsSystem_Singular>& type)
{
    type.Field("_facebookAppID", &AnalyticsSystem_Singular::_facebookAppID);
    type.Field("_enableSKAN", &AnalyticsSystem_Singular::_enableSKAN);
}

void AnalyticsSystem_Singular::SetGlobalProperty(const std::string& key, const std::string& value)
{
    if (_isInitialized)
        Attribution::SetGlobalProperty(key, value);
    else
        _onInitialized.Add([key, value] { Attribution::SetGlobalProperty(key, value); });
}

void AnalyticsSystem_Singular::SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                                const std::string& adUnitName, const std::string& adFormat,
                                                const std::string& currency, double value)
{
    Attribution::RecordAdRevenue({.platform = adPlatform,
                                  .currency = currency,
                                  .revenue = value,
                                  .unitName = adUnitName,
                                  .network = adSource,
                                  .adType = adFormat});
}

void AnalyticsSystem_Singular::SetCustomUserID(const std::string& userID)
{
    Attribution::SetUserId(userID);
}

bool AnalyticsSystem_Singular::Initialise(std::optional<bool>, Callback<> onComplete)
{
    if (!_facebookAppID.empty())
        Attribution::SetSocialAppId(_facebookAppID);
    Attribution::Initialise();
    if (_enableSKAN)
        Attribution::RegisterForAdAttribution();
    _isInitialized = true;
    std::exchange(_onInitialized, {}).Raise();
    onComplete();
    return true;
}

void AnalyticsSystem_Singular::SetUserConsent(std::optional<bool> hasConsent)
{
    const bool isGiven = hasConsent.value_or(false);
    Attribution::LimitSharing(!isGiven);
    if (isGiven)
        Attribution::OptIn();
    else
        Attribution::StopTracking();
}

bool AnalyticsSystem_Singular::CustomEvent(const std::string& eventId, const AnalyticsData& eventData)
{
    Attribution::RecordEvent(eventId, ToJson(eventData));
    return true;
}

} // namespace BrellowEngine
