/*
 * Gathers the registration functions of the game's folders behind one call, made in a fixed order,
 * the hub's first and the tutorial's last, so that a new folder needs both its header included and
 * its call added here.
 */
#include "game/GameTypes.h"

#include "game/park/areas/AreaTypes.h"
#include "game/park/creatures/CreatureTypes.h"
#include "game/park/hub/HubTypes.h"
#include "game/park/shows/ShowTypes.h"
#include "game/park/visitors/VisitorTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "game/services/GameServiceTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/ui/HudTypes.h"
#include "game/ui/screens/OverlayTypes.h"
#include "game/ui/toolkit/ToolkitTypes.h"

namespace Velmor {

void RegisterGameTypes()
{
    RegisterHubTypes();
    RegisterAreaTypes();
    RegisterVisitorTypes();
    RegisterShowTypes();
    RegisterCreatureTypes();
    RegisterProgressionTypes();
    RegisterGameServiceTypes();
    RegisterToolkitTypes();
    RegisterOverlayTypes();
    RegisterHudTypes();
    RegisterTutorialTypes();
}

} // namespace Velmor
