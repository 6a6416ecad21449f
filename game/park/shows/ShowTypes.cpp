/*
 * Registers the four concrete show handlers with the type system; the two bases they share are not
 * listed themselves.
 */
#include "game/park/shows/ShowTypes.h"

#include "game/park/shows/ParkEventHandlerFeeding.h"
#include "game/park/shows/ParkEventHandlerStarShow.h"

namespace Velmor {

void RegisterShowTypes()
{
    Types::Register<ParkEventHandlerFeedingGround, ParkEventHandlerFeedingPlatform, ParkEventHandlerFeedingWalkThrough,
                    ParkEventHandlerStarShow>();
}

} // namespace Velmor
