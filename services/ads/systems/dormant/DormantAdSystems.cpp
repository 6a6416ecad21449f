/*
 * Gives the dormant adapters their behaviour without a network. `AdSystem_TapDaq` sends each
 * request through GetAdController(), which makes a controller for a placement on first use and
 * keeps it. The others list their settings, look up an ad unit or turn a show request down. A
 * placement request that finds no controller ends in false or NOT_READY.
 */
#include "services/ads/systems/dormant/DormantAdSystems.h"

namespace BrellowEngine {
namespace {

// Null for a type without a controller, such as `NULL_`.
std::unique_ptr<AdControllerBase> NewController(const AdPlacementDefinition& placementDef)
{
    switch (placementDef._adType) {
    case EAdType::INTERSTITIAL: return std::make_unique<InterstitialAdController>(placementDef._placementID);
    case EAdType::BANNER: return std::make_unique<BannerAdController>(placementDef._placementID);
    case EAdType::REWARD_VIDEO: return std::make_unique<RewardVideoAdController>(placementDef._placementID);
    default: return nullptr;
    }
}

} // namespace

void AdSystem_TapDaq::Describe(Type<AdSystem_TapDaq>& type)
{
    type.Field("_bannerSize", &AdSystem_TapDaq::_bannerSize);
    type.Field("_bannerPos", &AdSystem_TapDaq::_bannerPos);
}

AdControllerBase* AdSystem_TapDaq::GetAdController(const AdPlacementDefinition& placementDef)
{
    // Checked before the map is touched, so an empty id never becomes a key.
    if (placementDef._placementID.empty()) {
        Log::Error("{}GetPlacementData: Null or empty placement ID", LogTag());
        return nullptr;
    }
    // A new id gets a null entry, which the reference lets the next step fill in place. The type
    // counts only then: an id first used for a banner keeps its banner controller whatever a later
    // definition says.
    std::unique_ptr<AdControllerBase>& controller = _adControllers[placementDef._placementID];
    if (!controller)
        controller = NewController(placementDef);
    // The null entry stays, so the next request tries and logs again.
    if (!controller)
        Log::Error("{}GetAdController: Unexpected ad type: {}", LogTag(), EnumName(placementDef._adType));
    return controller.get();
}

EAdState AdSystem_TapDaq::GetAdState(const AdPlacementDefinition& placementDef)
{
    AdControllerBase* controller = GetAdController(placementDef);
    return controller ? controller->GetAdState(placementDef._placementID) : EAdState::NOT_READY;
}

bool AdSystem_TapDaq::PreparePlacement(const AdPlacementDefinition& placementDef)
{
    AdControllerBase* controller = GetAdController(placementDef);
    return controller && controller->PrepareAd(placementDef._placementID);
}

bool AdSystem_TapDaq::ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult)
{
    AdControllerBase* controller = GetAdController(placementDef);
    // Without a controller `onResult` is never called; the caller has only the false to go by.
    return controller && controller->ShowAd(placementDef._placementID, std::move(onResult));
}

bool AdSystem_TapDaq::HideBanner(const AdPlacementDefinition& placementDef)
{
    // The cast gives null both for no controller and for one of another kind, so hiding an
    // interstitial returns false.
    auto* banner = dynamic_cast<BannerAdController*>(GetAdController(placementDef));
    return banner && banner->HideBanner(placementDef._placementID);
}

void AdSystem_TapDaq::OnPlacementError(const AdPlacementDefinition& placementDef)
{
    if (AdControllerBase* controller = GetAdController(placementDef))
        controller->OnError(placementDef._placementID, "Unknown external error");
}

void AdSystem_Adincube::Describe(Type<AdSystem_Adincube>& type)
{
    type.Base<AdSystemBase>();
    type.Field("_androidAppKey", &AdSystem_Adincube::_androidAppKey);
    type.Field("_iosAppKey", &AdSystem_Adincube::_iosAppKey);
    type.Field("_bannerSize", &AdSystem_Adincube::_bannerSize);
    type.Field("_bannerPos", &AdSystem_Adincube::_bannerPos);
}

void AdSystem_AppLovin::AdUnit::Describe(Type<AdUnit>& type)
{
    type.Field("_platform", &AdUnit::_platform);
    type.Field("_adType", &AdUnit::_adType);
    type.Field("_adUnitId", &AdUnit::_adUnitId);
}

void AdSystem_AppLovin::Describe(Type<AdSystem_AppLovin>& type)
{
    type.Base<AdSystemBase>();
    type.Field("_sdkKey", &AdSystem_AppLovin::_sdkKey);
    type.Field("_adUnits", &AdSystem_AppLovin::_adUnits);
    type.Field("_bannerPos", &AdSystem_AppLovin::_bannerPos);
    type.Field("_bannerColour", &AdSystem_AppLovin::_bannerColour);
}

std::optional<std::string> AdSystem_AppLovin::FindAdUnitId(EAdType adType) const
{
    // The first match wins. Rows for IOS are passed over, and no match gives nullopt, which
    // differs from a row with an empty id.
    for (const AdUnit& unit : _adUnits)
        if (unit._platform == ETargetPlatform::ANDROID && unit._adType == adType)
            return unit._adUnitId;
    return std::nullopt;
}

void AdSystem_EngineAds::Describe(Type<AdSystem_EngineAds>& type)
{
    type.Field("_androidGameId", &AdSystem_EngineAds::_androidGameId);
    type.Field("_iOSGameId", &AdSystem_EngineAds::_iOSGameId);
    type.Field("_testMode", &AdSystem_EngineAds::_testMode);
}

bool AdSystem_EngineAds::ShowAd(const std::string&, DAdResultCallback onResult)
{
    // The caller gets the error first and the false after it.
    onResult(EAdResult::ERROR_UNKNOWN);
    return false;
}

} // namespace BrellowEngine
