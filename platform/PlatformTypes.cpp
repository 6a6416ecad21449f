#include "platform/PlatformTypes.h"

#include "platform/net/NetTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace Platform {

void RegisterPlatformTypes()
{
    RegisterNetTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
}

} // namespace Platform
