#include "platform/PlatformTypes.h"

#include "platform/net/NetTypes.h"

namespace Platform {

void RegisterPlatformTypes()
{
    RegisterNetTypes();
}

} // namespace Platform
