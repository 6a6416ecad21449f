/*
 * Reads processor count, memory and graphics memory off the Android reference table and averages
 * the three scores with equal weight.
 */
#include "engine/boot/fidelity/DeviceAnalyser.h"

#include "platform/device/Device.h"

namespace BrellowEngine {
namespace {

using Benchmark = DeviceAnalyser::Benchmark;

/// Linear between the rows, and in proportion to the nearest row outside them.
float Score(int value, int Benchmark::* figure)
{
    // The zeroed row is the lower end of the first stretch, so one processor scores 1/2 of 250, or
    // 125. Three lie halfway between 250 and 500, giving 375. Each column must rise from row to
    // row.
    Benchmark below{};
    for (const Benchmark& row : DeviceAnalyser::ANDROID_BENCHMARKS) {
        if (value <= row.*figure) {
            const float fraction = static_cast<float>(value - below.*figure) / (row.*figure - below.*figure);
            return below._benchmarkScore + fraction * (row._benchmarkScore - below._benchmarkScore);
        }
        below = row;
    }
    // There is no upper limit: 6000 megabytes of memory score 2000.
    return static_cast<float>(value) / below.*figure * below._benchmarkScore;
}

} // namespace

void DeviceAnalyser::CalculateScores()
{
    const Platform::DeviceDescription& device = Platform::Device::Description();
    _processorScore = Score(device.processorCount, &Benchmark::_numProcessors);
    _ramScore = Score(device.systemMemoryMegabytes, &Benchmark::_systemMemory);
    _graphicsRamScore = Score(device.graphicsMemoryMegabytes, &Benchmark::_graphicsMemory);
    _overallScore = (_processorScore + _ramScore + _graphicsRamScore) / 3;
}

} // namespace BrellowEngine
