#pragma once

#include "services/ads/controllers/AdControllers.h"
#include "services/ads/systems/AdSystemComponent.h"

namespace BrellowEngine {

/// An ad system that runs each type of ad through a controller. A subclass plugs its network's functions into the
/// controllers when it is created, and hands them the network's events.
class AdSystemBase : public AdSystemComponent {
public:
    struct PlacementIdMapEntry {
        static void Describe(Type<PlacementIdMapEntry>& type);

        std::string _appPlacementId;
        std::string _sysPlacementId;
    };

    static constexpr std::string_view LOG_TAG = "[AdSystemBase] ";

    static void Describe(Type<AdSystemBase>& type);

    /// The network's id for one of the game's; empty for one that a filled map lacks.
    std::string ValidatePlacementId(const std::string& placementID) const;

    /// Whether the network has an ad of that type, whatever is being served.
    EAdState GetAdState(EAdType adType);
    EAdState GetAdState(const AdPlacementDefinition& placementDef) override;
    bool PreparePlacement(const AdPlacementDefinition& placementDef) override;
    bool ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) override;
    bool HideBanner(const AdPlacementDefinition& placementDef) override;
    void OnPlacementError(const AdPlacementDefinition& placementDef) override { OnPlacementError(placementDef, {}); }
    void OnPlacementError(const AdPlacementDefinition& placementDef, std::string_view errorMessage);

protected:
    using DAdReady = AdControllerBase::DAdReady;
    using DAdAction = AdControllerBase::DAdAction;
    using Id = const std::string&;

    // The network's functions.
    void _pInterstitialAdReady(DAdReady test) { _interstitialAdController._pAdReady = std::move(test); }
    void _pPrepareInterstitialAd(DAdAction load) { _interstitialAdController._pPrepareAd = std::move(load); }
    void _pShowInterstitialAd(DAdAction show) { _interstitialAdController._pShowAd = std::move(show); }
    void _pBannerAdReady(DAdReady test) { _bannerAdController._pAdReady = std::move(test); }
    void _pPrepareBannerAd(DAdAction load) { _bannerAdController._pPrepareAd = std::move(load); }
    void _pShowBannerAd(DAdAction show) { _bannerAdController._pShowAd = std::move(show); }
    void _pRewardVideoAdReady(DAdReady test) { _rewardVideoAdController._pAdReady = std::move(test); }
    void _pPrepareRewardVideoAd(DAdAction load) { _rewardVideoAdController._pPrepareAd = std::move(load); }
    void _pShowRewardVideoAd(DAdAction show) { _rewardVideoAdController._pShowAd = std::move(show); }
    void _pHideBannerAd(DAdAction hide) { _bannerAdController._pHideBanner = std::move(hide); }

    // Its events. Without a placement id they are for the placement being served.
    void OnInterstitialAdReady(Id id = {}) { _interstitialAdController.OnReady(id); }
    void OnInterstitialAdShown(Id id = {}) { _interstitialAdController.OnShown(id); }
    void OnInterstitialAdClicked(Id id = {}) { _interstitialAdController.OnClicked(id); }
    void OnInterstitialAdClosed(Id id = {}) { _interstitialAdController.OnClosed(id); }
    void OnInterstitialAdError(std::string_view error, Id id = {}) { _interstitialAdController.OnError(id, error); }
    void OnBannerAdReady(Id id = {}) { _bannerAdController.OnReady(id); }
    void OnBannerAdShown(Id id = {}) { _bannerAdController.OnShown(id); }
    void OnBannerAdClicked(Id id = {}) { _bannerAdController.OnClicked(id); }
    void OnBannerAdError(std::string_view error, Id id = {}) { _bannerAdController.OnError(id, error); }
    void OnRewardVideoAdReady(Id id = {}) { _rewardVideoAdController.OnReady(id); }
    void OnRewardVideoAdShown(Id id = {}) { _rewardVideoAdController.OnShown(id); }
    void OnRewardVideoAdClicked(Id id = {}) { _rewardVideoAdController.OnClicked(id); }
    void OnRewardVideoAdClosed(Id id = {}) { _rewardVideoAdController.OnClosed(id); }
    void OnRewardVideoAdCompleted(Id id = {}) { _rewardVideoAdController.OnCompleted(id); }
    void OnRewardVideoAdError(std::string_view error, Id id = {}) { _rewardVideoAdController.OnError(id, error); }

    void Tick() override { _rewardVideoAdController.Update(); }

    InterstitialAdController _interstitialAdController;
    BannerAdController _bannerAdController;
    RewardVideoAdController _rewardVideoAdController;

private:
    /// Null for an offerwall.
    AdControllerBase* ControllerFor(EAdType adType);

    std::vector<PlacementIdMapEntry> _placementIdMap;
};

} // namespace BrellowEngine
