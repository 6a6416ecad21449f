#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "engine/lifecycle/flow/BooleanStateRequests.h"
#include "engine/lifecycle/flow/JobCounter.h"
#include "engine/lifecycle/prefs/PlayerPrefsValue.h"
#include "platform/base/Json.h"
#include "services/ads/IAdSystem.h"

namespace BrellowEngine {

/// Shows ads by placement, through the ad systems on the objects below it, and answers every request with exactly one
/// result. It also holds the gate that spaces interstitials out. Its start-up job ends when every system is ready.
class AdFacade : public Component, public InitialisationProxy::ITarget {
public:
    using AdRevenueExtraData = BrellowEngine::AdRevenueExtraData;
    using DOnAdRevenue = BrellowEngine::DOnAdRevenue;

    /// In the order in which the gate tests them.
    enum class EInterstitialBlockedReason {
        NULL_,
        NOT_ACTIVATED,
        FTUE_ACTIVE,
        ADS_REMOVED,
        FULL_SCREEN_AD,
        PER_DAY_COUNT,
        PER_SESSION_COUNT,
        DELAY,
    };

    /// Delays are in seconds; a maximum below 0 is no limit.
    struct InterstitialSettings {
        static void Describe(Type<InterstitialSettings>& type);

        void Copy(const InterstitialSettings& src) { *this = src; }

        bool _activatedFromStart = false;
        float _delayAfterSessionStart = 0;
        float _delayAfterFTUE = 0;
        float _delayAfterPreviousAd = 0;
        float _delayAfterRewardVideo = 0;
        int _perSessionMax = -1;
        int _perDayMax = -1;
    };

    struct Settings {
        static void Describe(Type<Settings>& type);

        std::vector<AdPlacementDefinition> _adPlacements;
        InterstitialSettings _interstitialSettings;
        /// A full-screen ad without a result after this long has failed. At 0 or less it may take for ever.
        float _fullScreenAdTimeOutSecs = -1;
    };

    struct RuntimePlacementData {
        std::string ToString() const;

        AdPlacementDefinition* _placementDef = nullptr;
        /// Assigned by a prepare or a show, until that ad is over.
        Handle<IAdSystem> _adSystem;
    };

    static constexpr std::string_view LOG_TAG = "[AdFacade] ";
    static constexpr std::string_view SAVE_KEY_USER_AGE = "AF_UA";
    static constexpr int CHILD_AGE_MAX_ROW = 15;

    static void Describe(Type<AdFacade>& type);

    static Handle<AdFacade> _pInstance() { return _instance; }
    /// Null before they are loaded, and when the resource is missing.
    static Settings* _pSettings() { return _sSettings.get(); }
    static AdPlacementDefinition* FindPlacementDefinition(const std::string& placementID);
    static RuntimePlacementData* FindRuntimePlacementData(const std::string& placementID);

    /// For a system that is not below the facade.
    static void RegisterExternalAdSystem(Handle<IAdSystem> adSystem, bool isMainSystem);

    template <class T>
    static Handle<IAdSystem> FindActiveAdSystem()
    {
        const auto found = std::ranges::find_if(_sActiveSystems, [](auto system) { return !!system.template As<T>(); });
        return found != _sActiveSystems.end() ? *found : nullptr;
    }

    template <class T>
    static void SetPreferredAdSystem(const std::string& placementID)
    {
        AdPlacementDefinition* placementDef = FindPlacementDefinition(placementID);
        if (const Handle<IAdSystem> system = FindActiveAdSystem<T>(); system && placementDef)
            placementDef->_pPreferredAdSystem = system;
    }

    static bool _pHasUserAge() { return _userAge.has_value(); }
    static int _pUserAge() { return _userAge.value_or(-1); }
    static void _pUserAge(std::optional<int> age);
    static void SetAge(int age) { _pUserAge(age); }
    static bool _pIsPlayerAdultAge() { return _pUserAge() > CHILD_AGE_MAX_ROW; }
    static bool _pShouldAskAdPermission() { return _pIsPlayerAdultAge(); }
    static bool _pHasPersonalizedAdConsentAnswer() { return UserTrackingFacade::_pIsUserConsentDetermined(); }
    static bool _pHasPersonalizedAdConsent() { return UserTrackingFacade::_pIsUserConsentGiven(); }

    void OnStartInitialising() override;

    bool IsPlacementSupported(const std::string& placementID) { return !!SystemThatWouldServe(placementID); }
    bool IsPlacementReady(const std::string& placementID);
    bool IsPlacementShowing(const std::string& placementID) const;
    void PreparePlacement(const std::string& placementID);
    /// False when the request has failed already; `onResult` has then been told why.
    bool ShowPlacement(const std::string& placementID, DAdResultCallback onResult = {});
    void HideBanner(const std::string& placementID);
    /// Gives up on the placement: its system then reports an error to whoever waits.
    void NotifyPlacementError(const std::string& placementID);
    bool _pIsShowingFullScreenAd() const { return _isShowingFullScreenAd; }

    bool _pHaveAdsBeenRemoved() const { return _haveAdsBeenRemoved._pValue(); }
    void _pHaveAdsBeenRemoved(bool areRemoved) { _haveAdsBeenRemoved._pValue(areRemoved); }
    void RemoveAds() { _pHaveAdsBeenRemoved(true); }

    // The interstitial gate.
    bool CheckShowInterstitial(const std::string& placementID, DAdResultCallback onContinue = {});
    EInterstitialBlockedReason _pInterstitialBlockedReason() const;
    bool _pIsInterstitialAdBlocked() const
    {
        return _pInterstitialBlockedReason() != EInterstitialBlockedReason::NULL_;
    }
    void ActivateInterstitials();
    bool _pHaveInterstitialsBeenActivated() const { return _haveInterstitialsBeenActivated._pValue(); }
    void _pHaveInterstitialsBeenActivated(bool value) { _haveInterstitialsBeenActivated._pValue(value); }
    /// The next allowed time only ever moves later.
    void DelayNextInterstitial(float seconds);
    void DelayNextInterstitial(DateTime time);
    void SetInterstitialParams(const InterstitialSettings& newParams) { GateSettings().Copy(newParams); }
    /// True when a setting changed.
    bool ProcessConfigData(const Json& configData);
    /// There are no interstitials while any source is between these two.
    static void OnBeginFtue(const ObjectKey& source);
    static void OnEndFtue(const ObjectKey& source);

    inline static Event<EAdType> _OnAdTypeShown;
    inline static Event<> _OnBeginFullScreenAd;
    inline static Event<> _OnEndFullScreenAd;
    inline static AdRevenueEvent _OnAdRevenue;

private:
    void Created() override;
    void Tick() override;

    static void LoadSettings();
    static void BuildRuntimePlacementData();
    static bool AddSystem(Handle<IAdSystem> adSystem, bool isMainSystem);
    static void PassOnAge();
    static void PassOnConsent();
    void Init(Callback<> onComplete);
    void FindAdSystems();
    void OnSystemsInitialised();

    Handle<IAdSystem> ChooseSystemForAdPlacement(const AdPlacementDefinition& placementDef, bool clearCache = false);
    Handle<IAdSystem> SystemThatWouldServe(const std::string& placementID);
    Handle<IAdSystem> AssignSystem(RuntimePlacementData& placement);
    bool ShowAd(RuntimePlacementData& placement, const DAdResultCallback& onResult);
    void OnAdResult(RuntimePlacementData& placement, EAdResult result);
    void BeginFullScreenAd(const RuntimePlacementData& placement);
    void EndFullScreenAd(RuntimePlacementData& placement);
    static void ReportPlacementError(const RuntimePlacementData& placement);

    static InterstitialSettings& GateSettings();
    static BooleanStateRequests& _isFtueActiveRequests();
    static void SetFtueActive(bool isActive);
    void OpenGate();
    void OnBeginSession();
    void CountInterstitial();

    inline static Handle<AdFacade> _instance;
    static std::unique_ptr<Settings> _sSettings;
    /// Built once, in the order of the settings.
    static OrderedMap<std::string, RuntimePlacementData> _sRuntimePlacementDataLookup;
    inline static std::vector<Handle<IAdSystem>> _sActiveSystems;
    inline static std::vector<Handle<IAdSystem>> _sMainSystems;
    inline static std::optional<int> _userAge;
    inline static bool _isFtueActive = false;

    /// The objects whose systems may be chosen for a placement.
    std::vector<Handle<SceneObject>> _mainAdSystems;

    JobCounter _initJobs;
    bool _isInitialized = false;
    std::string _cachedPlacementID;
    Handle<IAdSystem> _cachedAdSystem;
    bool _isShowingFullScreenAd = false;
    std::string _fullScreenAdPlacementID;
    float _fullScreenAdTimer = 0;

    using Prefs = PlayerPrefsUtils;
    PlayerPrefsValue<bool> _haveAdsBeenRemoved{"ADFC_HABR", Prefs::GetBool, Prefs::SetBool, false, true};
    PlayerPrefsValue<bool> _haveInterstitialsBeenActivated{"ADFC_HIBA", Prefs::GetBool, Prefs::SetBool, false, true};
    PlayerPrefsValue<DateTime> _nextInterstitialTime{"ADF_NIT", Prefs::GetDateTime, Prefs::SetDateTime, DateTime()};
    PlayerPrefsValue<int> _interstitialPerSessionCount{"ADF_IPSC", Store::GetInt, Store::SetInt, 0};
    PlayerPrefsValue<int> _interstitialPerDayCount{"ADF_IPDC", Store::GetInt, Store::SetInt, 0};
    PlayerPrefsValue<DateTime> _dayStartTime{"ADF_DST", Prefs::GetDateTime, Prefs::SetDateTime, DateTime()};
};

} // namespace BrellowEngine
