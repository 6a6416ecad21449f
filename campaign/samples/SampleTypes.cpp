/*
 * Registers the campaign samples' types with the type system, so that one call covers them all.
 */
#include "campaign/samples/SampleTypes.h"

#include "campaign/samples/CustomSampleDirector.h"
#include "campaign/samples/DefaultSampleDirector.h"
#include "campaign/samples/SampleControls.h"
#include "campaign/samples/SampleDirector.h"
#include "campaign/samples/SampleInGameRewardHandler.h"
#include "campaign/samples/SampleOrbiqEnvironmentSelector.h"
#include "campaign/samples/SampleSwitchers.h"

namespace VantrixOrbiqSDK {

void RegisterCampaignSampleTypes()
{
    // A new sample type has to join this list, and its header the includes above. Nothing else in
    // this function would pick it up.
    Types::Register<CustomSampleCampaignShowcasePopup, CustomSampleDirector, CustomSampleErrorPopup,
                    DefaultSampleDirector, SampleDirector, SampleInGameRewardHandler, SampleOrbiqEnvironmentSelector,
                    SampleOrbiqOrientationSwitcher, SampleOrbiqSceneSwitcher, SampleOrbiqShowHideButton,
                    SampleOrbiqShowHideToggle, SampleOrbiqVersionText, SampleSeenItemsReset>();
}

} // namespace VantrixOrbiqSDK
