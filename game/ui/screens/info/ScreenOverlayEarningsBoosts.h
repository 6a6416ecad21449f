/*
 * Adds only a registered close handler to the overlay base; it keeps no state and sets no text of
 * its own.
 */
#pragma once

#include "game/ui/screens/Overlay.h"

namespace Velmor {

/// Explains what raises the park's earnings.
class ScreenOverlayEarningsBoosts : public Overlay<ScreenOverlayEarningsBoosts> {
public:
    static void Describe(Type<ScreenOverlayEarningsBoosts>& type)
    {
        type.Base<ScreenBase>();
        type.Method("OnCloseBtn", &ScreenOverlayEarningsBoosts::OnCloseBtn);
    }

    void OnCloseBtn() { Close(); }
};

} // namespace Velmor
