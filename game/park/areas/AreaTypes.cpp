/*
 * Registers with Types the classes that areas are made of, one call for each kind: data assets,
 * areas with what runs on them, the items inside them, and scenery. The lists are written out by
 * hand, so a new class of these kinds is registered here only once it is added to one of them.
 */
#include "game/park/areas/AreaTypes.h"

#include "game/park/areas/AreaWalkThrough.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemMoneyGenerator.h"
#include "game/park/areas/items/AreaItemQueue.h"
#include "game/park/areas/items/AreaItemViewingPoints.h"
#include "game/park/areas/rides/AttractionSimulator.h"
#include "game/park/areas/scenery/AreaGround.h"
#include "game/park/areas/scenery/AreaUnlockEffect.h"
#include "game/park/areas/scenery/FerrisWheel.h"
#include "game/park/areas/scenery/Hoop.h"
#include "game/park/areas/scenery/StarShowStand.h"

namespace Velmor {

void RegisterAreaTypes()
{
    Types::Register<AreaData, AreaItemData>();
    Types::Register<Area, AreaReception, AreaPowerRoom, AreaWalkThrough, AreaAttraction, AttractionSimulator,
                    ConstructionManager>();
    Types::Register<AreaItemVisual, AreaItemExit, AreaItemAttraction, AreaItemQueue, AreaItemQueueAttraction,
                    AreaItemViewingPoints, ViewPoint, AreaItemMoneyGenerator>();
    Types::Register<AreaGround, AreaUnlockEffect, StarShowStand, Hoop, FerrisWheel_Rotation, FerrisWheel_SeatsPos>();
}

} // namespace Velmor
