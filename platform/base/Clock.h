#pragma once

#include "platform/base/DateTime.h"

#include <cstdint>

namespace Platform {

/// The one source of time. Lengths are in seconds.
class Clock {
public:
    /// The longest step of a frame, so that a stall or a return from the background is not played out at once.
    static constexpr float MaxDeltaTime = 1.0f / 3;

    /// This frame's step, with and without the time scale.
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float FixedDeltaTime() { return 0.02f; }

    /// The sums of those steps up to this frame.
    static double Time() { return _time; }
    static double UnscaledTime() { return _unscaledTime; }
    static int64_t Frame() { return _frame; }

    /// Time since the start, pauses included. It moves within a frame.
    static double RealTime();
    /// Real time without the pauses.
    static double RunningTime();

    /// The wall clock, local and universal. The player can set it to anything.
    static DateTime Now();
    static DateTime UtcNow();

    static float TimeScale() { return _timeScale; }
    /// Holds from the next frame; a negative scale counts as 0.
    static void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }

    /// Frames a second that the main loop aims at; 0 or less leaves it to the display.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

    /// Starts a frame, `realSeconds` after the last one started.
    static void BeginFrame(double realSeconds);
    /// The application calls this as it pauses and resumes; running time stands still in between.
    static void SetPaused(bool paused);

    /// From now on real time and the wall clock, which reads `localStart`, move only through the calls here.
    static void UseVirtual(DateTime localStart);
    static bool IsVirtual();
    /// Sets the virtual wall clock forwards or back. While paused, a move forwards is also real time spent away.
    static void MoveWallClock(TimeSpan span);

private:
    inline static float _deltaTime = 0;
    inline static float _unscaledDeltaTime = 0;
    inline static float _timeScale = 1;
    inline static double _time = 0;
    inline static double _unscaledTime = 0;
    inline static int64_t _frame = 0;
    inline static int _targetFrameRate = 60;
};

} // namespace Platform
