/*
 * Registers the ad components and those of the sample scene with the type system, then fills two
 * hooks of the client. Through the hooks, calls run from the client into this layer.
 */
#include "campaign/presentation/ads/AdTypes.h"

#include "campaign/client/PresentationHooks.h"
#include "campaign/presentation/ads/OrbiqInGameAdTool.h"
#include "campaign/presentation/ads/sample/InGameAdSampleDirector.h"
#include "campaign/presentation/ads/sample/SampleDebugViews.h"
#include "campaign/presentation/ads/sample/SampleMovements.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdClickHandler.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdGroup.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdMisclickPreventer.h"
#include "campaign/presentation/ads/textures/OrbiqTestInGameAds.h"

namespace VantrixOrbiqSDK {

void RegisterInGameAdTypes()
{
    Types::Register<OrbiqInGameAd, OrbiqInGameAdClickHandler, OrbiqInGameAdGroup, OrbiqInGameAdImpressionTracker,
                    OrbiqInGameAdLoader, OrbiqInGameAdMisclickPreventer, OrbiqInGameAdTool>();
    Types::Register<InGameAdSampleDebugImpressionDisplay, InGameAdSampleDebugVisualizeImpressions,
                    InGameAdSampleDirector, InGameAdSampleDragMovement, InGameAdSampleInputAxisMovement,
                    InGameAdSampleMovement, InGameAdSampleSpinningCube, InGameAdSampleTouchRotation>();

    // Both hooks are plain assignments, so registering again only sets the same functions once
    // more.
    PresentationHooks::GetTestInGameAdTexture = OrbiqTestInGameAds::GetTestInGameAdTexture;
    // Captures nothing and writes a static, so the thresholds hold for every tracker, and a later
    // call replaces the earlier values.
    PresentationHooks::SetImpressionThresholds = [](const ImpressionThresholds& thresholds) {
        OrbiqInGameAdImpressionTracker::Thresholds = thresholds;
    };
}

} // namespace VantrixOrbiqSDK
