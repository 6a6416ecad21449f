/*
 * Holds the two ordered lists of start-up work that the layers need. Launch::Configure calls the
 * registrations, and Launch::Boot later calls the load hooks. A new layer's types or hook must be
 * added here by hand, at the right place in the order.
 */
#include "app/Types.h"

#include "campaign/client/ClientTypes.h"
#include "campaign/integration/IntegrationTypes.h"
#include "campaign/presentation/PresentationTypes.h"
#include "campaign/samples/SampleTypes.h"
#include "engine/boot/BootTypes.h"
#include "engine/lifecycle/LifecycleTypes.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/EngineUiTypes.h"
#include "game/GameTypes.h"
#include "game/Prelude.h"
#include "game/services/analytics/ProjectAnalyticsFacade.h"
#include "platform/PlatformTypes.h"
#include "platform/video/VideoTypes.h"
#include "services/ServiceTypes.h"
#include "tools/debug/DebugTypes.h"
#include "tools/debug/menu/DebugMenuTypes.h"

namespace Velmor {

// The platform's types come first, and the campaign's integration types come after those of its
// client and presentation.
void RegisterAllTypes()
{
    RegisterPlatformTypes();
    RegisterVideoTypes();
    RegisterDebugMenuTypes();
    RegisterLifecycleTypes();
    RegisterBootTypes();
    RegisterEngineUiTypes();
    RegisterGameTypes();
    RegisterServiceTypes();
    VantrixOrbiqSDK::RegisterCampaignClientTypes();
    VantrixOrbiqSDK::RegisterCampaignPresentationTypes();
    VantrixOrbiqSDK::RegisterCampaignSampleTypes();
    RegisterDebugTypes();
    RegisterCampaignIntegrationTypes();
}

// Launch::Boot calls this between opening the store and loading the boot scene, so the hooks run
// with the save already open.
void RunLoadHooks()
{
    // The save data's comes first: it must hear of the first app open before anyone reads a value.
    SaveDataFacade::InitOnLoad();
    RunLifecycleLoadHooks();
    ProjectAnalyticsFacade::Init();
}

} // namespace Velmor
