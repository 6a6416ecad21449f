#pragma once

#include <array>

namespace BrellowEngine {

/// Scores the device against a small table of reference devices. All scores are 0 until `CalculateScores`.
class DeviceAnalyser {
public:
    /// Memory is in megabytes.
    struct Benchmark {
        int _benchmarkScore;
        int _numProcessors;
        int _systemMemory;
        int _graphicsMemory;
    };

    static constexpr std::array<Benchmark, 3> ANDROID_BENCHMARKS{
        {{250, 2, 500, 128}, {500, 4, 2000, 512}, {1000, 8, 3000, 1024}}};
    static constexpr std::array<Benchmark, 2> IOS_BENCHMARKS{{{250, 1, 500, 128}, {1000, 2, 1000, 250}}};

    void CalculateScores();

    float _pOverallScore() const { return _overallScore; }
    float _pProcessorScore() const { return _processorScore; }
    float _pRAMScore() const { return _ramScore; }
    float _pGraphicsRAMScore() const { return _graphicsRamScore; }

private:
    float _overallScore = 0;
    float _processorScore = 0;
    float _ramScore = 0;
    float _graphicsRamScore = 0;
};

} // namespace BrellowEngine
