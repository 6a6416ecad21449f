/*
 * Stands in for an ad network with fixed answers, so a request for an ad ends in success without
 * anything being shown.
 */
#pragma once

#include "services/ads/systems/AdSystemComponent.h"

namespace BrellowEngine {

/// Answers every request at once, as if the ad had been watched.
class AdSystem_NoAds : public AdSystemComponent {
public:
    std::string _pAdSystemId() const override { return "NoAds"; }
    bool _pWantActive() const override { return true; }
    AdRevenueEvent& _pOnAdRevenue() override { return _onAdRevenue; }
    bool SupportsAdType(EAdType) const override { return true; }
    // Holds from the start, without a PreparePlacement() beforehand.
    EAdState GetAdState(const AdPlacementDefinition&) override { return EAdState::READY; }
    bool PreparePlacement(const AdPlacementDefinition&) override { return true; }
    bool HideBanner(const AdPlacementDefinition&) override { return true; }

    bool Initialise(Callback<> onComplete) override
    {
        onComplete();
        return true;
    }

    bool ShowPlacement(const AdPlacementDefinition&, DAdResultCallback onResult) override
    {
        // The result arrives before this returns true, so a caller must have its own state in
        // place before calling.
        onResult(EAdResult::OK_COMPLETED);
        return true;
    }
};

} // namespace BrellowEngine
