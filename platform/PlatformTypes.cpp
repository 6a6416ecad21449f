/*
 * Gathers the subsystems' own registration functions into one call, which runs them in a fixed
 * order from net to audio. It names no single type, so a new one belongs in its subsystem's
 * function.
 */
#include "platform/PlatformTypes.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/device/DeviceTypes.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/net/NetTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace Platform {

void RegisterPlatformTypes()
{
    RegisterNetTypes();
    RegisterDeviceTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAnimationTypes();
    RegisterNavigationTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
}

} // namespace Platform
