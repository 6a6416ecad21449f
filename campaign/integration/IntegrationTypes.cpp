/*
 * Makes the campaign's component types known to the type registry and links campaign popups to the
 * park's cover check.
 */
#include "campaign/integration/IntegrationTypes.h"

#include "campaign/integration/OrbiqBridge.h"
#include "campaign/integration/OrbiqCampaignManager.h"
#include "campaign/integration/OrbiqInGameRewardHandler.h"
#include "campaign/integration/OrbiqPrizeClaimer.h"
#include "campaign/integration/SceneComponents.h"
#include "campaign/integration/VantrixCampaignContent.h"
#include "campaign/integration/VantrixOrbiqFacade.h"
#include "campaign/presentation/popups/OrbiqPopups.h"
#include "game/ui/screens/ParkCover.h"

namespace Velmor {

void RegisterCampaignIntegrationTypes()
{
    Types::Register<CampaignSwitch, GameSceneOrbiqController, OrbiqAdImpressionCamera, OrbiqBridge,
                    OrbiqCampaignManager, OrbiqInGameRewardHandler, OrbiqPrizeClaimer, VantrixCampaignContent,
                    VantrixOrbiqFacade, VXOMaterialHandler, VXOPreviousOfferSlot>();
    // The function itself is handed over, not its present result, so the answer depends on whether
    // a campaign popup is active at the time of asking.
    ParkCover::isCoveredBeyondScreens = OrbiqPopups::IsAPopupActive;
}

} // namespace Velmor
