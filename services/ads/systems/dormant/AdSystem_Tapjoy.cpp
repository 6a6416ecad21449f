/*
 * Passes the game's requests for a placement on to `TapjoyFacade` and turns its answers into ad
 * states and return values. It also loads the facade's settings from a resource.
 */
#include "services/ads/systems/dormant/AdSystem_Tapjoy.h"

#include "platform/content/Resources.h"

namespace BrellowEngine {

void TapjoyFacade::PlacementSettings::Describe(Type<PlacementSettings>& type)
{
    type.Field("_placementID", &PlacementSettings::_placementID);
    type.Field("_requestContentOnStart", &PlacementSettings::_requestContentOnStart);
}

void TapjoyFacade::PlatformSettings::Describe(Type<PlatformSettings>& type)
{
    type.Field("_placements", &PlatformSettings::_placements);
}

void TapjoyFacade::Settings::Describe(Type<Settings>& type)
{
    type.Field("_androidSettings", &Settings::_androidSettings);
    type.Field("_iosSettings", &Settings::_iosSettings);
    type.Field("_initOnScene", &Settings::_initOnScene);
}

TapjoyFacade::Settings* TapjoyFacadeSettings::_pSettings()
{
    // Made on the first call, whether the resource is found or not. Callers share this copy, so a
    // change made through the pointer is seen by the others.
    static std::optional<TapjoyFacade::Settings> settings = [] {
        const auto asset = Resources::Load<TapjoyFacadeSettings>("TapjoyFacadeSettings");
        return asset ? std::optional(asset->_pData()) : std::nullopt;
    }();
    return settings ? &*settings : nullptr;
}

bool AdSystem_Tapjoy::Initialise(Callback<> onComplete)
{
    // An event that has already been raised would not reach a listener added now, so the callback
    // is run directly.
    if (TapjoyFacade::_pIsInitialized())
        onComplete();
    else
        TapjoyFacade::_OnInitialized.Add(std::move(onComplete));
    return true;
}

EAdState AdSystem_Tapjoy::GetAdState(const AdPlacementDefinition& def)
{
    return IsAdReady(def._placementID) ? EAdState::READY : EAdState::NOT_READY;
}

bool AdSystem_Tapjoy::PrepareAd(const std::string& id)
{
    TapjoyFacade::RequestPlacementContent(id);
    return true;
}

bool AdSystem_Tapjoy::ShowAd(const std::string& id, DAdResultCallback onResult)
{
    // Shared with the callback, which may outlive this call.
    const auto hasResult = std::make_shared<bool>(false);
    TapjoyFacade::ShowPlacement(id, [hasResult, onResult](EAdResult result) {
        *hasResult = true;
        onResult(result);
    });
    // The facade answers with an error during the call, so this gives false.
    return !*hasResult;
}

bool AdSystem_Tapjoy::HideAd(const std::string& id)
{
    TapjoyFacade::HidePlacement(id);
    return true;
}

} // namespace BrellowEngine
