#include "platform/PlatformTypes.h"

#include "platform/net/NetTypes.h"
#include "platform/render/RenderTypes.h"

namespace Platform {

void RegisterPlatformTypes()
{
    RegisterNetTypes();
    RegisterRenderTypes();
}

} // namespace Platform
