#include "game/GameTypes.h"

#include "game/park/hub/HubTypes.h"

namespace Velmor {

void RegisterGameTypes()
{
    RegisterHubTypes();
}

} // namespace Velmor
