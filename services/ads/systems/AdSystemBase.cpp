/*
 * Sends each request, and each error, to the controller for the placement's ad type. The
 * controllers get the game's placement ids as they are, so an event must carry that id or none; a
 * differing network id would count as another placement. ValidatePlacementId translates an id for
 * calls to the network.
 */
#include "services/ads/systems/AdSystemBase.h"

namespace BrellowEngine {

void AdSystemBase::PlacementIdMapEntry::Describe(Type<PlacementIdMapEntry>& type)
{
    type.Field("_appPlacementId", &PlacementIdMapEntry::_appPlacementId);
    type.Field("_sysPlacementId", &PlacementIdMapEntry::_sysPlacementId);
}

void AdSystemBase::Describe(Type<AdSystemBase>& type)
{
    type.Field("_placementIdMap", &AdSystemBase::_placementIdMap);
}

std::string AdSystemBase::ValidatePlacementId(const std::string& placementID) const
{
    // Without a map the game's ids pass unchanged.
    if (placementID.empty() || _placementIdMap.empty())
        return placementID;
    // If the map holds only "shop" with "17", "shop" gives "17", and "menu" gives an empty id and
    // an error in the log. Of two entries for the same id the first counts.
    const auto entry = std::ranges::find(_placementIdMap, placementID, &PlacementIdMapEntry::_appPlacementId);
    if (entry != _placementIdMap.end())
        return entry->_sysPlacementId;
    Log::Error("{}ValidatePlacementId: Invalid placement ID: {}", LOG_TAG, placementID);
    return {};
}

AdControllerBase* AdSystemBase::ControllerFor(EAdType adType)
{
    switch (adType) {
    case EAdType::INTERSTITIAL: return &_interstitialAdController;
    case EAdType::BANNER: return &_bannerAdController;
    case EAdType::REWARD_VIDEO: return &_rewardVideoAdController;
    default: return nullptr;
    }
}

EAdState AdSystemBase::GetAdState(EAdType adType)
{
    const AdControllerBase* controller = ControllerFor(adType);
    // Asks the network's test with an empty id and passes over the controller's own state. Without
    // a test the answer is READY.
    return controller && controller->CheckAdReady({}) ? EAdState::READY : EAdState::NOT_READY;
}

EAdState AdSystemBase::GetAdState(const AdPlacementDefinition& placementDef)
{
    AdControllerBase* controller = ControllerFor(placementDef._adType);
    return controller ? controller->GetAdState(placementDef._placementID) : EAdState::NOT_READY;
}

bool AdSystemBase::PreparePlacement(const AdPlacementDefinition& placementDef)
{
    AdControllerBase* controller = ControllerFor(placementDef._adType);
    return controller && controller->PrepareAd(placementDef._placementID);
}

bool AdSystemBase::ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult)
{
    AdControllerBase* controller = ControllerFor(placementDef._adType);
    // For a type without a controller the answer is false and onResult is dropped.
    return controller && controller->ShowAd(placementDef._placementID, std::move(onResult));
}

bool AdSystemBase::HideBanner(const AdPlacementDefinition& placementDef)
{
    return _bannerAdController.HideBanner(placementDef._placementID);
}

void AdSystemBase::OnPlacementError(const AdPlacementDefinition& placementDef, std::string_view errorMessage)
{
    // Ends the show with ERROR_UNKNOWN if the placement is being served, and otherwise only logs.
    if (AdControllerBase* controller = ControllerFor(placementDef._adType))
        controller->OnError(placementDef._placementID, errorMessage);
}

} // namespace BrellowEngine
