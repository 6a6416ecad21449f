/*
 * Gives the integration code its common includes, brings the SDK's names into `Velmor`, and
 * declares popups and the ad loader by name alone, so that headers can hold handles without
 * including theirs.
 */
#pragma once

#include "campaign/client/connection/OrbiqConnect.h"
#include "game/Prelude.h"

namespace VantrixOrbiqSDK {
class OrbiqCampaignClaimPopup;
class OrbiqCampaignHistoryPopup;
class OrbiqCampaignPromotionPopup;
class OrbiqCampaignSelectionPopup;
class OrbiqCampaignShowcasePopup;
class OrbiqInGameAdLoader;
class OrbiqQrCodePopup;
class OrbiqTermsAndConditionsPopup;
} // namespace VantrixOrbiqSDK

namespace Velmor {

using namespace VantrixOrbiqSDK;

/// Having no campaign is an answer too.
inline bool IsCampaignsAnswer(OrbiqConnectResponseCode code)
{
    return code == OrbiqConnectResponseCode::IOk || code == OrbiqConnectResponseCode::INoCampaigns;
}

} // namespace Velmor
