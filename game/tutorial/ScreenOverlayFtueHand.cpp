/*
 * Shows the pointing hand and moves it to a spot given either in the park or in canvas space.
 * ShowAndSetHandPosition brings the overlay up if need be and then relies on SetHandPosition,
 * which converts a park point by way of the main camera. Without a hand container, both do
 * nothing.
 */
#include "game/tutorial/ScreenOverlayFtueHand.h"

#include "engine/ui/screens/ScreenFacade.h"
#include "platform/render/Camera.h"

namespace Velmor {

void ScreenOverlayFtueHand::Describe(Type<ScreenOverlayFtueHand>& type)
{
    type.Base<ScreenBase>();
    type.Field("_handContainerRect", &ScreenOverlayFtueHand::_handContainerRect);
}

void ScreenOverlayFtueHand::ShowAndSetHandPosition(Vec3 position, bool isWorldSpace)
{
    if (!_handContainerRect)
        return;
    if (!_pIsShowing())
        Facades<ScreenFacade>::Instance()->ShowPopupOverlay(this);
    SetHandPosition(position, isWorldSpace);
}

void ScreenOverlayFtueHand::SetHandPosition(Vec3 position, bool isWorldSpace)
{
    if (!_handContainerRect)
        return;
    if (isWorldSpace) {
        const Handle<Camera> camera = Camera::Main();
        if (!camera)
            return;
        const Vec2 onScreen = camera->WorldToScreen(position);
        // The result is written back into position, so both kinds of point reach the same call
        // below. Where the conversion fails, the hand stays where it was.
        if (!Facades<ScreenFacade>::Instance()->ScreenToCanvasWorldPoint(onScreen, position))
            return;
    }
    _handContainerRect->SetPosition(position);
}

} // namespace Velmor
