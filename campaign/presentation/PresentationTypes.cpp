#include "campaign/presentation/PresentationTypes.h"

#include "campaign/presentation/ads/AdTypes.h"

namespace VantrixOrbiqSDK {

void RegisterCampaignPresentationTypes()
{
    RegisterInGameAdTypes();
}

} // namespace VantrixOrbiqSDK
