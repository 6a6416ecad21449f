/*
 * Drives one overlay from competing boolean requests, by giving the base class one callback that
 * opens or closes it and one that reads whether it shows.
 */
#include "game/ui/ScreenOverlayRequests.h"

#include "engine/ui/screens/ScreenFacade.h"
#include "engine/ui/screens/ScreenHelper.h"

namespace Velmor {

ScreenOverlayRequests::ScreenOverlayRequests(Handle<ScreenBase> overlay, int requestIdFields)
    : BooleanStateRequests([overlay](bool wantShowing) { SetOverlayState(overlay, wantShowing); },
                           [overlay] { return GetOverlayState(overlay); }, false, requestIdFields)
{}

void ScreenOverlayRequests::SetOverlayState(Handle<ScreenBase> overlay, bool wantShowing)
{
    // A state already in place is left alone, so an overlay is not opened twice.
    if (!overlay || overlay->_pIsShowing() == wantShowing)
        return;
    if (wantShowing)
        Facades<ScreenFacade>::Instance()->ShowPopupOverlay(overlay);
    else
        overlay->EndFlow();
}

bool ScreenOverlayRequests::GetOverlayState(Handle<ScreenBase> overlay)
{
    return ScreenHelper::IsScreenShowing(overlay);
}

} // namespace Velmor
