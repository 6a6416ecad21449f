/*
 * Declares four adapters that differ in where their ad state comes from. `AdSystem_Adincube` and
 * `AdSystem_AppLovin` ask `AdSystemBase` by ad type, `AdSystem_TapDaq` keeps its own controllers
 * by placement id, and `AdSystem_EngineAds` has none and answers with constants. Their settings
 * are private and are listed by each class's Describe().
 */
#pragma once

#include "platform/base/OrderedMap.h"
#include "services/ads/systems/AdSystemBase.h"

// Adapters to networks that this build does not reach. A scene may carry them: the facade switches them off.
namespace BrellowEngine {

enum class ETargetPlatform { ANDROID, IOS };

/// Has a controller for each placement.
class AdSystem_TapDaq : public AdSystemComponent {
public:
    enum class EBannerSize { STANDARD, LARGE, MEDIUM, FULL, LEADERBOARD, SMART, CUSTOM };
    enum class EBannerPos { TOP, BOTTOM, CUSTOM };

    static void Describe(Type<AdSystem_TapDaq>& type);

    std::string _pAdSystemId() const override { return "TapDaq"; }
    EAdState GetAdState(const AdPlacementDefinition& placementDef) override;
    bool PreparePlacement(const AdPlacementDefinition& placementDef) override;
    bool ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) override;
    bool HideBanner(const AdPlacementDefinition& placementDef) override;
    void OnPlacementError(const AdPlacementDefinition& placementDef) override;

private:
    // Null, after a logged error, for an empty id or an unexpected ad type. The map keeps
    // ownership.
    AdControllerBase* GetAdController(const AdPlacementDefinition& placementDef);

    EBannerSize _bannerSize = EBannerSize::STANDARD;
    EBannerPos _bannerPos = EBannerPos::TOP;

    // Filled on demand and emptied only with the component. The pointers keep a controller at its
    // address when the map grows.
    OrderedMap<std::string, std::unique_ptr<AdControllerBase>> _adControllers;
};

class AdSystem_Adincube : public AdSystemBase {
public:
    static void Describe(Type<AdSystem_Adincube>& type);
    // Gives nullopt for every type, so a caller needs a fallback.
    static std::optional<std::string> GetAdNetwork(EAdType) { return std::nullopt; }

    std::string _pAdSystemId() const override { return "AdinCube"; }
    // The placement id plays no part, so placements of one type share a state.
    EAdState GetAdState(const AdPlacementDefinition& def) override { return AdSystemBase::GetAdState(def._adType); }

    /// For a video that could not be fetched or shown.
    void OnRewardVideoError(const std::string& errorCode) { OnRewardVideoAdError(errorCode); }
    /// Accepted or declined.
    void OnUserConsentAnswered() { _hasAskedUserConsent = true; }
    bool HasAskedUserConsent() const { return _hasAskedUserConsent; }

private:
    std::string _androidAppKey, _iosAppKey;
    int _bannerSize = 0, _bannerPos = 0;

    // Goes to true at the first answer and does not go back.
    bool _hasAskedUserConsent = false;
};

class AdSystem_AppLovin : public AdSystemBase {
public:
    // A row of the table that FindAdUnitId() searches by platform and type.
    struct AdUnit {
        static void Describe(Type<AdUnit>& type);

        ETargetPlatform _platform = ETargetPlatform::ANDROID;
        // A row left at this value matches no search for a real ad type.
        EAdType _adType = EAdType::NULL_;
        std::string _adUnitId;
    };

    static void Describe(Type<AdSystem_AppLovin>& type);

    std::optional<std::string> FindAdUnitId(EAdType adType) const;

    std::string _pAdSystemId() const override { return "AppLovin"; }
    EAdState GetAdState(const AdPlacementDefinition& def) override { return AdSystemBase::GetAdState(def._adType); }

private:
    std::string _sdkKey;
    std::vector<AdUnit> _adUnits;
    int _bannerPos = 0;
    Color _bannerColour;
};

// Holds its settings and turns down each show request with an error, whatever the placement.
class AdSystem_EngineAds : public AdSystemComponent {
public:
    static void Describe(Type<AdSystem_EngineAds>& type);
    static bool IsAdReady(const std::string& /*placementID*/) { return false; }
    static bool ShowAd(const std::string& placementID, DAdResultCallback onResult);

    std::string _pAdSystemId() const override { return "EngineAds"; }
    EAdState GetAdState(const AdPlacementDefinition&) override { return EAdState::NOT_READY; }
    // True does not mean that an ad will follow: GetAdState() stays at NOT_READY, so waiting for
    // READY would not end.
    bool PreparePlacement(const AdPlacementDefinition&) override { return true; }
    bool HideBanner(const AdPlacementDefinition&) override { return false; }
    bool ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) override
    {
        return ShowAd(placementDef._placementID, std::move(onResult));
    }

private:
    std::string _androidGameId, _iOSGameId;
    bool _testMode = false;
};

} // namespace BrellowEngine
