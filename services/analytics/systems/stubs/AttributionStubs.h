#pragma once

#include "engine/lifecycle/prefs/PlayerPrefsValue.h"
#include "services/analytics/systems/AnalyticsSystemBase.h"

// Adapters to attribution services that this build does not reach. They keep their settings and their bookkeeping, so
// that a scene can carry them.
namespace BrellowEngine {

class AnalyticsSystem_Adjust : public AnalyticsSystemBase {
public:
    enum class EAdjustEnvironment { SANDBOX, PRODUCTION };

    static void Describe(Type<AnalyticsSystem_Adjust>& type);

    AnalyticsSystem_Adjust() : AnalyticsSystemBase("Adjust", EGlobalDataHandling::SET_ONE) {}

    void InitAdjust(const std::string& /*token*/) {}

private:
    std::string _appToken_Android, _appToken_iOS;
    EAdjustEnvironment _envInternal = EAdjustEnvironment::SANDBOX;
    EAdjustEnvironment _envSubmission = EAdjustEnvironment::PRODUCTION;
};

class AnalyticsSystem_AppsFlyer : public SingleAnalyticsSystem<AnalyticsSystem_AppsFlyer> {
public:
    static void Describe(Type<AnalyticsSystem_AppsFlyer>& type);

    AnalyticsSystem_AppsFlyer() : SingleAnalyticsSystem("AppsFlyer", EGlobalDataHandling::NONE) {}

    /// None, and without effect, when there is no instance.
    static std::optional<std::string> _pConversionData();
    static void _pConversionData(const std::string& data);
    static std::string _pAndroidBundleId();
    static void SendTutorialCompleteEvent() {}

    /// Calls back once the data is known, or the time for it is up.
    void WaitForConversionData(Callback<> onComplete);

    inline static Event<const std::string&> _OnConversionDataReceived;

private:
    void Tick() override;

    std::string _appsFlyerKey, _appleAppId;
    float _initWaitForConversionDataSecs = 0;
    bool _setCustomUserID = false;

    PlayerPrefsValue<std::string> _conversionData{"AnFcAF_CD", Store::GetString, Store::SetString, "", true};
    bool _isInitWaitingForConversionData = false;
    float _initWaitForConversionDataTimer = 0;
    Callback<> _onWaitComplete;
};

class AnalyticsSystem_FacebookAnalytics : public SingleAnalyticsSystem<AnalyticsSystem_FacebookAnalytics> {
public:
    static void Describe(Type<AnalyticsSystem_FacebookAnalytics>& type);

    AnalyticsSystem_FacebookAnalytics() : SingleAnalyticsSystem("Facebook", EGlobalDataHandling::NONE) {}

    static void SendCompletedTutorialEvent() {}
    void CheckSendLaunchEvents();

private:
    bool _manualLogAppEventsEnabled = false;

    PlayerPrefsValue<bool> _hasSentInstallEvent{"AS_FaA_HSIE", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool,
                                                false, true};
};

} // namespace BrellowEngine
