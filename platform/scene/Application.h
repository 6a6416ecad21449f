#pragma once

#include "platform/base/Event.h"

namespace Platform {

/// The life of the application, which is that of a phone's: it is paused when the player looks elsewhere.
/// The store is flushed after each round of notices that might be the last.
class Application {
public:
    static bool IsMobile() { return true; }
    static bool IsPaused();
    static bool IsFocused();
    static bool IsQuitting();

    /// Tell every component of an active object, when the state changes. No notice is sent before the first frame.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);

    /// Focus is lost and then the application paused; or resumed and then focused.
    static void Suspend();
    static void Resume();

    /// Asks the main loop to end after this frame. Safe in a signal handler.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Raises the quit notice, then destroys everything.
    static void Quit();

    inline static Event<bool> OnFocusChanged;
    inline static Event<bool> OnPauseChanged;
    inline static Event<> OnQuitting;
    /// After the last object and asset has been destroyed: systems let go of devices and libraries.
    inline static Event<> OnEnded;
};

} // namespace Platform
