/*
 * Registers the engine's start-up types and puts the build information text into the content pack.
 */
#include "engine/boot/BootTypes.h"

#include "engine/boot/BootParams.h"
#include "engine/boot/BuildInfoText.h"
#include "engine/boot/InitialisationFacade.h"
#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/SceneLoader.h"
#include "engine/boot/SceneObjectReference.h"
#include "engine/boot/ScreenLoader.h"
#include "engine/boot/download/GlobalDownloadQueue.h"
#include "engine/boot/fidelity/DisplaySettings.h"
#include "engine/boot/fidelity/FidelityFacade.h"
#include "engine/boot/fidelity/LowFidelitySwaps.h"
#include "platform/content/ContentPack.h"

namespace BrellowEngine {

void ProvideBuildInfo()
{
    // ForgelBuildInfo loads this text once, at its first lookup, and keeps what it got. The text
    // therefore has to be in the pack before anything asks for a build value.
    ContentPack::Provide("BuildInfo.txt", std::string(BUILD_INFO_TEXT));
}

void RegisterBootTypes()
{
    ProvideBuildInfo();

    // WebGLBootParams and InitialisationProxy name InitialisationObject as their base when they
    // describe themselves, so it is registered along with them.
    Types::Register<InitialisationFacade, InitialisationObject, InitialisationProxy, WebGLBootParams,
                    SubmissionBuildManager>();
    Types::Register<RemoteConfigFacade, GlobalDownloadQueue, SceneLoader, SceneObjectReference, ScreenLoader,
                    ScreenDownloader>();
    Types::Register<FidelityFacade, LowFidelityMaterialLookUp, LowFidelityMaterialSwap, DeactivateOnLowFidelity,
                    SwapGameObjectOnLowFidelity, GraphicsLimiter, ScreenResolutionSetter, SetScreenSleepTimeout>();
}

} // namespace BrellowEngine
