/*
 * Runs the benchmarks chosen on the command line, with the platform's types registered before any
 * case starts.
 */
#include "platform/PlatformTypes.h"
#include "platform/scene/Application.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // Initialize removes the flags it knows, so whatever is left over is reported as an error.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Platform::RegisterPlatformTypes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Platform::Application::Quit();
    return 0;
}
