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
