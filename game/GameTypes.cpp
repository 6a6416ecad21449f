#include "game/GameTypes.h"

#include "game/park/areas/AreaTypes.h"
#include "game/park/creatures/CreatureTypes.h"
#include "game/park/hub/HubTypes.h"
<<<<<<< HEAD
#include "game/park/shows/ShowTypes.h"
#include "game/park/visitors/VisitorTypes.h"
#include "game/ui/HudTypes.h"
    =======
#include "game/progression/ProgressionTypes.h"
#include "game/ui/screens/OverlayTypes.h"
    >>>>>>> 6f7c067 (Research, goals, investments, daily rewards, offers and buffs, with their overlays)
#include "game/ui/toolkit/ToolkitTypes.h"

    namespace Velmor
{

    void RegisterGameTypes()
    {
        RegisterHubTypes();
<<<<<<< HEAD
        RegisterAreaTypes();
        RegisterVisitorTypes();
        RegisterShowTypes();
        RegisterCreatureTypes();
        RegisterToolkitTypes();
        RegisterHudTypes();
=======
        RegisterProgressionTypes();
        RegisterToolkitTypes();
        RegisterOverlayTypes();
>>>>>>> 6f7c067 (Research, goals, investments, daily rewards, offers and buffs, with their overlays)
    }

} // namespace Velmor
