/*
 * Registers the debug menu's component type, the manager, with the type registry.
 */
#include "tools/debug/menu/DebugMenuTypes.h"

#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace BrellowEngine {

void RegisterDebugMenuTypes()
{
    Types::Register<BrellowDebugMenuManager>();
}

} // namespace BrellowEngine
