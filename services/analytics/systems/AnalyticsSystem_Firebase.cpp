#include "services/analytics/systems/AnalyticsSystem_Firebase.h"

#include "engine/lifecycle/user/UserTrackingFacade.h"
#include "platform/device/Analytics.h"

namespace BrellowEngine {

void AnalyticsSystem_Firebase::Describe(Type<AnalyticsSystem_Firebase>& type)
{
    type.Field("_setUserID", &AnalyticsSystem_Firebase::_setUserID);
}

void AnalyticsSystem_Firebase::SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                                const std::string& adUnitName, const std::string& adFormat,
                                                const std::string& currency, double value)
{
    if (!_pInstance())
        return;
    _pInstance()->CustomEvent("ad_impression", {{"ad_platform", adPlatform},
                                                {"ad_source", adSource},
                                                {"ad_unit_name", adUnitName},
                                                {"ad_format", adFormat},
                                                {"currency", currency},
                                                {"value", value}});
}

bool AnalyticsSystem_Firebase::Initialise(std::optional<bool>, Callback<> onComplete)
{
    if (_setUserID)
        UsageAnalytics::SetUserId(UserTrackingFacade::_pUserID());
    onComplete();
    return true;
}

void AnalyticsSystem_Firebase::SetGlobalData(const std::string& key, const AnalyticsValue& value)
{
    UsageAnalytics::SetUserProperty(key, TextOf(value));
}

void AnalyticsSystem_Firebase::SetAllGlobalData(const AnalyticsData& dict)
{
    for (const auto& [key, value] : dict)
        SetGlobalData(key, value);
}

bool AnalyticsSystem_Firebase::CustomEvent(const std::string& eventId, const AnalyticsData& eventData)
{
    const Json parameters = Json::Object();
    for (const auto& [key, value] : eventData) {
        if (IsNone(value))
            continue;
        if (const Json parameter = CreateParameter(key, value))
            parameters.Set(key, parameter);
        else
            Log::Error("{}CreateParameters: Failed to create parameter: {}", LogTag(), key);
    }
    UsageAnalytics::RecordEvent(eventId, parameters);
    return true;
}

Json AnalyticsSystem_Firebase::CreateParameter(const std::string& key, const AnalyticsValue& value) const
{
    if (const auto* enumerator = std::get_if<AnalyticsEnumerator>(&value)) {
        Log::Error("{}CreateParameter: Unexpected value type: {} = {} ({})", LogTag(), key, enumerator->name,
                   enumerator->typeName);
        return {};
    }
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? 1 : 0;
    return ToJson(value);
}

} // namespace BrellowEngine
