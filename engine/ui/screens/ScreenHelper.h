#pragma once

#include "engine/ui/screens/ScreenBase.h"

namespace BrellowEngine {

/// How the game opens, closes and asks about screens. A screen that is absent is harmless everywhere.
class ScreenHelper {
public:
    /// Does nothing for a screen that is showing, and refuses one that the facade never registered. The callbacks are
    /// for overlays only.
    static void ShowScreen(Handle<ScreenBase> screen, bool isOverlay, Callback<> onShowComplete = {},
                           Callback<> onFlowEnd = {});
    static void EndScreenFlow(Handle<ScreenBase> screen);
    static void CloseAllScreens();
    static bool IsScreenShowing(Handle<ScreenBase> screen) { return screen && screen->_pIsShowing(); }
    static bool IsScreenOnTop(Handle<ScreenBase> screen);
    static Handle<Camera> _pUiCamera();

    /// Raised when the request has been made, which may be before the show completes.
    inline static Event<> OnShowAnyScreen;
};

} // namespace BrellowEngine
