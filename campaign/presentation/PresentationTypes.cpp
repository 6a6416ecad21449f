/*
 * Registers the types of the ads, the popups and the legacy popups, each group through its own
 * function.
 */
#include "campaign/presentation/PresentationTypes.h"

#include "campaign/presentation/ads/AdTypes.h"
#include "campaign/presentation/legacy/LegacyPopupTypes.h"
#include "campaign/presentation/popups/PopupTypes.h"

namespace VantrixOrbiqSDK {

void RegisterCampaignPresentationTypes()
{
    RegisterInGameAdTypes();
    RegisterPopupTypes();
    RegisterLegacyPopupTypes();
}

} // namespace VantrixOrbiqSDK
