#pragma once

#include "engine/lifecycle/app/OnDemandEvent.h"

namespace BrellowEngine {

/// Turns the pause, focus and quit notices into open and close events that strictly alternate, and remembers when the
/// app was last closed. The first frame is the first open. Lengths are in seconds.
class AppOpenCloseEvents : public Component {
public:
    static constexpr DateTime INVALID_APP_CLOSED_TIME = DateTime::Min();

    static void EnsureInstance();
    static Handle<AppOpenCloseEvents> _pInstance() { return _instance; }

    /// Each turns true only after its event's handlers have run.
    static bool _pHasHandledAppOpen() { return _hasHandledAppOpen; }
    static bool _pHasHandledAppClose() { return _hasHandledAppClose; }
    /// True from a close for a full-screen ad until the handlers of the following open have run.
    static bool _pClosedForPopup() { return _isClosedForPopup; }
    static bool _pIsShowingFullScreenAd();
    static bool CheckClosingForPopup() { return _pIsShowingFullScreenAd(); }

    static bool _pHasAppClosedTime();
    /// The time since the last close. It means nothing without `_pHasAppClosedTime`, and a clock that was set back
    /// makes it negative.
    static TimeSpan _pAppClosedTimeSpan();
    /// The time since the last close, measured from the last close of this run once there was one. The stored close
    /// time may be held back for the game's offline earnings; this never is. None before any close is known.
    static std::optional<TimeSpan> _pLastAbsence();

    /// How long the app has been open over all its runs: up to the last save, and up to now.
    static float _pSavedAppOpenLength();
    static void _pSavedAppOpenLength(float seconds);
    static float _pAppOpenLength() { return _pSavedAppOpenLength() + static_cast<float>(_appOpenLengthSinceSave); }
    static TimeSpan _pAppOpenTimeSpan() { return TimeSpan::FromSeconds(_pAppOpenLength()); }
    /// How long it has been open since the last open event.
    static float _pOpenPeriodLength() { return static_cast<float>(_openPeriodLength); }

    inline static OnDemandEvent _pOnAppOpen{&EnsureInstance};
    inline static OnDemandEvent _pOnAppClose{&EnsureInstance};

private:
    void Created() override;
    void Started() override;
    void Tick() override;
    void AppPaused(bool paused) override { OnVisibilityChanged(!paused); }
    void AppFocused(bool focused) override { OnVisibilityChanged(focused); }
    void AppQuitting() override;
    void Destroyed() override;

    void OnVisibilityChanged(bool isVisible);

    static void OnAppOpened(bool checkPopup);
    static void OnAppClosed(bool checkPopup);
    static void UpdateAppOpenLength(float seconds);
    static void OnSave();

    inline static Handle<AppOpenCloseEvents> _instance;
    inline static bool _hasHandledAppOpen = false;
    inline static bool _hasHandledAppClose = false;
    inline static bool _isClosedForPopup = false;
    inline static bool _wasJustResumed = false;
    inline static double _appOpenLengthSinceSave = 0;
    inline static double _openPeriodLength = 0;
    inline static std::optional<DateTime> _closedTimeThisRun;
};

} // namespace BrellowEngine
