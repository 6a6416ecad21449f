#include "app/Types.h"

#include "game/Prelude.h"
#include "platform/PlatformTypes.h"

namespace Velmor {

void RegisterAllTypes()
{
    RegisterPlatformTypes();
}

void RunLoadHooks()
{
    // The save data's comes first: it must hear of the first app open before anyone reads a value.
}

} // namespace Velmor
