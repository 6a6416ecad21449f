#include "game/ui/screens/ParkCover.h"

#include "engine/ui/screens/ScreenFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/ui/hud/ScreenHud.h"

namespace Velmor {

bool ParkCover::IsParkCovered()
{
    if (isCoveredBeyondScreens && isCoveredBeyondScreens())
        return true;
    const Handle<ScreenFacade> screens = Facades<ScreenFacade>::Instance();
    return screens && screens->FindActiveScreen([](Handle<ScreenBase> screen) {
        return screen->_pIsShowing() && screen->GetComponent<ParkCover>();
    });
}

bool ParkCover::IsPlayerFree()
{
    // A HUD that does not show is in front of nothing.
    return ScreenHelper::IsScreenOnTop(ScreenHud::_pInstance()) && !IsParkCovered();
}

} // namespace Velmor
