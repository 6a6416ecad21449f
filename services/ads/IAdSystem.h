#pragma once

#include "engine/lifecycle/user/UserTrackingFacade.h"
#include "services/ads/AdTypes.h"

namespace BrellowEngine {

/// An adapter to one ad network.
class IAdSystem {
public:
    using EUserConsentState = UserTrackingFacade::EUserConsentState;

    virtual std::string _pAdSystemId() const = 0;
    /// The facade deactivates the object of a system that does not.
    virtual bool _pWantActive() const = 0;
    virtual AdRevenueEvent& _pOnAdRevenue() = 0;
    /// False when `onComplete` will never be called.
    virtual bool Initialise(Callback<> onComplete) = 0;
    virtual void SetUserAge(int age) = 0;
    virtual void SetUserConsent(EUserConsentState consentState) = 0;
    virtual bool SupportsAdType(EAdType adType) const = 0;
    virtual EAdState GetAdState(const AdPlacementDefinition& placementDef) = 0;
    virtual bool PreparePlacement(const AdPlacementDefinition& placementDef) = 0;
    virtual bool ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) = 0;
    virtual bool HideBanner(const AdPlacementDefinition& placementDef) = 0;
    /// The facade has given up on the placement.
    virtual void OnPlacementError(const AdPlacementDefinition& placementDef) = 0;

protected:
    virtual ~IAdSystem() = default;
};

namespace AdSystemExtensions {

inline bool IsAdReady(IAdSystem& system, const AdPlacementDefinition& placementDef)
{
    return AdState::IsReady(system.GetAdState(placementDef));
}

inline bool IsAdShowing(IAdSystem& system, const AdPlacementDefinition& placementDef)
{
    return system.GetAdState(placementDef) == EAdState::SHOWING;
}

} // namespace AdSystemExtensions
} // namespace BrellowEngine
