/*
 * Registers the legacy popups, their views and their row components with the type system in a
 * single call.
 */
#include "campaign/presentation/legacy/LegacyPopupTypes.h"

#include "campaign/presentation/legacy/OrbiqClaimPopup.h"
#include "campaign/presentation/legacy/OrbiqHistoryItem.h"
#include "campaign/presentation/legacy/OrbiqHistoryPopup.h"
#include "campaign/presentation/legacy/OrbiqMediaPopup.h"
#include "campaign/presentation/legacy/OrbiqPopup.h"
#include "campaign/presentation/legacy/OrbiqPromoPopup.h"
#include "campaign/presentation/legacy/OrbiqPromoPopupBrowser.h"
#include "campaign/presentation/legacy/OrbiqRequestRedemptionEmailSection.h"
#include "campaign/presentation/legacy/OrbiqSelectionPopup.h"
#include "campaign/presentation/legacy/OrbiqShowcasePopup.h"
#include "campaign/presentation/legacy/OrbiqTermsPopup.h"

namespace VantrixOrbiqSDK {

void RegisterLegacyPopupTypes()
{
    // The order does not put base types first: OrbiqClaimPopup leads the list, although its
    // Describe names OrbiqMediaPopup, the fifth entry, as its base. A view or row component has
    // its own entry beside the popup that uses it, as OrbiqMediaPopupView has beside
    // OrbiqMediaPopup.
    Types::Register<OrbiqClaimPopup, OrbiqHistoryItem, OrbiqHistoryPopup, OrbiqMediaPopupView, OrbiqMediaPopup,
                    OrbiqPopupView, OrbiqPopup, OrbiqPromoPopup, OrbiqPromoPopupBrowser,
                    OrbiqRequestRedemptionEmailSection, OrbiqSelectionItem, OrbiqSelectionItemContainer,
                    OrbiqSelectionPopupContent, OrbiqPromoSelectionPopup, OrbiqClaimSelectionPopup, OrbiqShowcaseItem,
                    OrbiqShowcasePopupContent, OrbiqShowcasePopup, OrbiqTermsPopup>();
}

} // namespace VantrixOrbiqSDK
