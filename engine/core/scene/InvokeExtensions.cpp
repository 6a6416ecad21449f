#include "engine/core/scene/InvokeExtensions.h"

namespace BrellowEngine::Extensions {

namespace {

Routine CallAfterRealTime(DInvokedFunction method, float time)
{
    const double startTime = Clock::RealTime();
    while (Clock::RealTime() < startTime + time)
        co_await NextFrame();
    method();
}

Routine CallAfterFrames(DInvokedFunction method, int frames)
{
    const int64_t startFrame = Clock::Frame();
    while (Clock::Frame() < startFrame + frames)
        co_await NextFrame();
    method();
}

} // namespace

void Invoke_TimeScaleIndependent(Component& mb, DInvokedFunction method, float time)
{
    mb.StartRoutine(CallAfterRealTime(std::move(method), time));
}

void Invoke_AfterFrames(Component& mb, DInvokedFunction method, int frames)
{
    mb.StartRoutine(CallAfterFrames(std::move(method), frames));
}

} // namespace BrellowEngine::Extensions
