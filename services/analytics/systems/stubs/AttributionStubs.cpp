#include "services/analytics/systems/stubs/AttributionStubs.h"

#include "engine/boot/ForgelBuildInfo.h"

namespace BrellowEngine {

void AnalyticsSystem_Adjust::Describe(Type<AnalyticsSystem_Adjust>& type)
{
    type.Field("_appToken_Android", &AnalyticsSystem_Adjust::_appToken_Android);
    type.Field("_appToken_iOS", &AnalyticsSystem_Adjust::_appToken_iOS);
    type.Field("_envInternal", &AnalyticsSystem_Adjust::_envInternal);
    type.Field("_envSubmission", &AnalyticsSystem_Adjust::_envSubmission);
}

void AnalyticsSystem_AppsFlyer::Describe(Type<AnalyticsSystem_AppsFlyer>& type)
{
    type.Field("_appsFlyerKey", &AnalyticsSystem_AppsFlyer::_appsFlyerKey);
    type.Field("_appleAppId", &AnalyticsSystem_AppsFlyer::_appleAppId);
    type.Field("_initWaitForConversionDataSecs", &AnalyticsSystem_AppsFlyer::_initWaitForConversionDataSecs);
    type.Field("_setCustomUserID", &AnalyticsSystem_AppsFlyer::_setCustomUserID);
}

std::optional<std::string> AnalyticsSystem_AppsFlyer::_pConversionData()
{
    const std::string data = _pInstance() ? _pInstance()->_conversionData._pValue() : "";
    return data.empty() ? std::nullopt : std::optional(data);
}

void AnalyticsSystem_AppsFlyer::_pConversionData(const std::string& data)
{
    if (_pInstance())
        _pInstance()->_conversionData._pValue(data);
}

std::string AnalyticsSystem_AppsFlyer::_pAndroidBundleId()
{
    return ForgelBuildInfo::_pBundleId();
}

void AnalyticsSystem_AppsFlyer::WaitForConversionData(Callback<> onComplete)
{
    _isInitWaitingForConversionData = true;
    _initWaitForConversionDataTimer = _initWaitForConversionDataSecs;
    _onWaitComplete = std::move(onComplete);
}

void AnalyticsSystem_AppsFlyer::Tick()
{
    if (!_isInitWaitingForConversionData)
        return;
    _initWaitForConversionDataTimer -= Clock::DeltaTime();
    if (_initWaitForConversionDataTimer <= 0 || _pConversionData()) {
        _isInitWaitingForConversionData = false;
        _onWaitComplete.Take()();
    }
}

void AnalyticsSystem_FacebookAnalytics::Describe(Type<AnalyticsSystem_FacebookAnalytics>& type)
{
    type.Field("_manualLogAppEventsEnabled", &AnalyticsSystem_FacebookAnalytics::_manualLogAppEventsEnabled);
}

void AnalyticsSystem_FacebookAnalytics::CheckSendLaunchEvents()
{
    if (_manualLogAppEventsEnabled)
        _hasSentInstallEvent._pValue(true);
}

} // namespace BrellowEngine
