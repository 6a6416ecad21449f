/*
 * Derives frame time, real time and the wall clock from one of two sources. Until UseVirtual is
 * called these are the steady and system clocks; afterwards it is virtualTime, which BeginFrame
 * and MoveWallClock advance. A pause is held apart from both, as its start and a running sum that
 * RunningTime takes off.
 */
#include "platform/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Platform {
namespace {

struct VirtualTime {
    double realTime = 0;
    DateTime utcNow;
};

const auto processStart = std::chrono::steady_clock::now();
std::optional<VirtualTime> virtualTime;
std::optional<double> pausedSince;
double pausedSeconds = 0;

} // namespace

double Clock::RealTime()
{
    if (virtualTime)
        return virtualTime->realTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

double Clock::RunningTime()
{
    // With a pause from 10 to 15, this stays at 10 throughout it and reads 11 at real time 16.
    return (pausedSince ? *pausedSince : RealTime()) - pausedSeconds;
}

DateTime Clock::Now()
{
    return UtcNow().ToLocal();
}

DateTime Clock::UtcNow()
{
    if (virtualTime)
        return virtualTime->utcNow;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

void Clock::BeginFrame(double realSeconds)
{
    realSeconds = std::max(0.0, realSeconds);
    if (virtualTime) {
        virtualTime->realTime += realSeconds;
        virtualTime->utcNow += TimeSpan::FromSeconds(realSeconds);
    }
    // Virtual time above took the whole length; only the step is capped, so a stall of 2 seconds
    // adds a third to the unscaled time.
    const double step = std::min<double>(realSeconds, MaxDeltaTime);
    _unscaledDeltaTime = static_cast<float>(step);
    _deltaTime = static_cast<float>(step * _timeScale);
    _unscaledTime += step;
    _time += step * _timeScale;
    ++_frame;
}

void Clock::SetPaused(bool paused)
{
    // A repeated call changes nothing, or a second pause would overwrite the start of the first.
    if (paused && !pausedSince) {
        pausedSince = RealTime();
    } else if (!paused && pausedSince) {
        pausedSeconds += RealTime() - *pausedSince;
        pausedSince.reset();
    }
}

void Clock::UseVirtual(DateTime localStart)
{
    // Switching again keeps the virtual real time, which would otherwise jump back to 0.
    virtualTime = VirtualTime{.realTime = virtualTime ? virtualTime->realTime : 0, .utcNow = localStart.ToUtc()};
}

bool Clock::IsVirtual()
{
    return virtualTime.has_value();
}

void Clock::MoveWallClock(TimeSpan span)
{
    if (!virtualTime)
        throw std::logic_error("Only the virtual wall clock can be moved");
    virtualTime->utcNow += span;
    if (pausedSince)
        virtualTime->realTime += std::max(0.0, span.TotalSeconds());
}

} // namespace Platform
