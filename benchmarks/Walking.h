#pragma once

#include "platform/navigation/NavSurface.h"

#include <benchmark/benchmark.h>

/// What the benchmarks of walking share, so that each does the same errands on the same mesh.
namespace Walking {

inline constexpr double FRAME_SECONDS = 1.0 / 60;
inline constexpr float SPEED = 4;
inline constexpr float ACCELERATION = 20;
/// Frames before the timing starts, so that everyone is under way.
inline constexpr int WARM_UP_FRAMES = 120;
/// Each walker is asked this seldom whether it needs a new errand.
inline constexpr int ERRAND_FRAMES = 30;

/// Places on the walkable ground, the same in every run.
std::vector<Platform::Vec3> Places(const Platform::NavSurface& surface);

/// Adds the counter "each": the time of a frame over the number of walkers, which is the benchmark's argument.
void ReportCostOfEach(benchmark::State& state);

/// The yardstick: times a bare crowd update of that many agents, without avoidance.
void TimeDetourCrowd(benchmark::State& state, const Platform::NavSurface& surface);

} // namespace Walking
