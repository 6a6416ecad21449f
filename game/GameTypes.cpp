#include "game/GameTypes.h"

#include "game/park/hub/HubTypes.h"
#include "game/ui/HudTypes.h"
#include "game/ui/toolkit/ToolkitTypes.h"

namespace Velmor {

void RegisterGameTypes()
{
    RegisterHubTypes();
    RegisterToolkitTypes();
    RegisterHudTypes();
}

} // namespace Velmor
