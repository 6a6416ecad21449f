#pragma once

#include "services/ads/IAdSystem.h"

namespace BrellowEngine {

/// An ad system in the scene. Its defaults are those of a dormant one: it does not want to be active, has nothing to
/// start and offers itself for no type of ad.
class AdSystemComponent : public Component, public IAdSystem {
public:
    bool _pWantActive() const override { return false; }
    /// Warns that the event is never raised.
    AdRevenueEvent& _pOnAdRevenue() override;
    bool Initialise(Callback<>) override { return false; }
    void SetUserAge(int) override {}
    void SetUserConsent(EUserConsentState) override {}
    bool SupportsAdType(EAdType) const override { return false; }
    void OnPlacementError(const AdPlacementDefinition&) override {}

protected:
    /// The name of its class in brackets, and a blank.
    std::string LogTag() const;

    AdRevenueEvent _onAdRevenue;
};

} // namespace BrellowEngine
