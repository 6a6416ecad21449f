/*
 * Update adds one to a counter each time, and once the real clock passes the end of the period it
 * turns the count into a rate and starts afresh, so the reading holds still in between.
 */
#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Counts the frames of each period, and divides by the period's nominal length.
class FrameRateTracker {
public:
    static constexpr float MEASURE_PERIOD_DEFAULT = 0.5f;

    // A zero or negative period falls back to the default, so the division in Update has a
    // positive divisor.
    explicit FrameRateTracker(float measurePeriod = MEASURE_PERIOD_DEFAULT)
        : _measurePeriod(measurePeriod > 0 ? measurePeriod : MEASURE_PERIOD_DEFAULT)
    {}

    float _pCurrentFps() const { return _currentFps; }

    void Reset()
    {
        _currentFps = 0;
        BeginPeriod();
    }

    /// Once a frame.
    void Update()
    {
        ++_frameCounter;
        if (Clock::RealTime() <= _nextMeasureTime)
            return;
        // 30 frames counted in a period of 0.5 give 60.
        _currentFps = static_cast<float>(_frameCounter) / _measurePeriod;
        BeginPeriod();
    }

private:
    void BeginPeriod()
    {
        _frameCounter = 0;
        _nextMeasureTime = Clock::RealTime() + _measurePeriod;
    }

    float _measurePeriod;
    int _frameCounter = 0;
    double _nextMeasureTime = 0;
    float _currentFps = 0;
};

} // namespace BrellowEngine
