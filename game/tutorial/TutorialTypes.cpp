/*
 * Registers five tutorial types with the type system in one call, among them the two overlay
 * screens; the lesson modules are not in the list.
 */
#include "game/tutorial/TutorialTypes.h"

#include "game/tutorial/FtueCameraController.h"
#include "game/tutorial/FtueController.h"
#include "game/tutorial/FtueStartWhenPressed.h"
#include "game/tutorial/ScreenOverlayFtue.h"
#include "game/tutorial/ScreenOverlayFtueHand.h"

namespace Velmor {

void RegisterTutorialTypes()
{
    Types::Register<FtueController, FtueCameraController, FtueStartWhenPressed, ScreenOverlayFtue,
                    ScreenOverlayFtueHand>();
}

} // namespace Velmor
