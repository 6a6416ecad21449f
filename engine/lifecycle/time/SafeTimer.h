#pragma once

#include "engine/savedata/SaveDataValue.h"

namespace BrellowEngine {

/// A saved stopwatch that counts only the time in which the app is open, so neither the device's clock nor the time
/// scale can move it. A full-screen ad counts as open, unless the timer pauses for popups.
class SafeTimer {
public:
    /// Advances all timers once a frame.
    class Updater : public Component {
    public:
        static Handle<Updater> _pInstance() { return _instance; }

    private:
        void Created() override;
        void Tick() override;

        inline static Handle<Updater> _instance;
    };

    /// The load hook.
    static void StaticInit();

    /// `paused` holds until a paused flag has been saved.
    SafeTimer(std::string_view timerID, bool paused, bool pauseForPopups);
    SafeTimer(const SafeTimer&) = delete;
    SafeTimer& operator=(const SafeTimer&) = delete;
    ~SafeTimer();

    bool _pIsPaused() const { return _isPaused._pValue(); }
    bool _pIsRunning() const { return !_pIsPaused(); }
    float _pTimeSecs() const { return _pSavedTime() + static_cast<float>(_timeSinceSave); }
    /// Rounded to the millisecond.
    TimeSpan _pTimeSpan() const;

    void Reset(bool andPause);
    void Pause() { _isPaused._pValue(true); }
    void Resume() { _isPaused._pValue(false); }

private:
    static void OnAppOpen();
    static void SaveTimers();
    static void CheckAddClosedForPopupTime(float closedForPopupTime);
    static void StaticUpdate(float dt);
    static void IncrementTimers(float dt);

    float _pSavedTime() const { return _savedTime._pValue(); }
    void ResetTime();
    void AddTime(float dt) { _timeSinceSave += dt; }
    void SaveTime();

    inline static std::vector<SafeTimer*> _timers;
    inline static bool _wasAppJustResumed = false;

    bool _pauseForPopups;
    double _timeSinceSave = 0;
    SaveDataValue<float> _savedTime;
    SaveDataValue<bool> _isPaused;
};

} // namespace BrellowEngine
