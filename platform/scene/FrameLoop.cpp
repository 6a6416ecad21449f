#include "platform/scene/FrameLoop.h"

#include "platform/base/Clock.h"
#include "platform/scene/Destruction.h"
#include "platform/scene/FrameHooks.h"
#include "platform/scene/Scheduler.h"

namespace Platform {
namespace {

using System = void (*)();

std::array<std::vector<System>, static_cast<size_t>(EFramePhase::FRAME_END) + 1> systems;
std::vector<Callback<>> posted;
double unsteppedSeconds = 0;

void RunSystems(EFramePhase phase)
{
    const std::vector<System>& list = systems[static_cast<size_t>(phase)];
    for (size_t i = 0; i < list.size(); ++i)
        Guarded(list[i]);
}

void RunPosted()
{
    for (const Callback<>& action : std::exchange(posted, {}))
        Guarded(action);
}

void RunFixedSteps()
{
    unsteppedSeconds += Clock::DeltaTime();
    for (; unsteppedSeconds >= Clock::FixedDeltaTime(); unsteppedSeconds -= Clock::FixedDeltaTime()) {
        FrameHooks::Run(FrameHooks::FIXED_TICK);
        Scheduler::Resume(Scheduler::EPass::FIXED_STEP);
    }
}

} // namespace

void FrameLoop::Step(double realSeconds)
{
    Clock::BeginFrame(realSeconds);
    RunSystems(EFramePhase::INPUT);
    RunSystems(EFramePhase::MESSAGES);
    RunPosted();
    RunSystems(EFramePhase::POINTER);

    FrameHooks::RunStarted();
    RunFixedSteps();
    FrameHooks::Run(FrameHooks::TICK);
    Scheduler::Resume(Scheduler::EPass::UPDATE);
    RunSystems(EFramePhase::MOTION);
    FrameHooks::Run(FrameHooks::LATE_TICK);

    for (const EFramePhase phase :
         {EFramePhase::CAMERAS, EFramePhase::LAYOUT, EFramePhase::CULLING, EFramePhase::SOUND, EFramePhase::DRAW})
        RunSystems(phase);

    Scheduler::Resume(Scheduler::EPass::END_OF_FRAME);
    Destruction::EndFrame();
    RunSystems(EFramePhase::FRAME_END);
}

void FrameLoop::Repaint()
{
    RunSystems(EFramePhase::LAYOUT);
    RunSystems(EFramePhase::DRAW);
}

void FrameLoop::AddSystem(EFramePhase phase, void (*update)())
{
    std::vector<System>& list = systems[static_cast<size_t>(phase)];
    if (std::ranges::count(list, update) == 0)
        list.push_back(update);
}

void FrameLoop::Post(Callback<> action)
{
    posted.push_back(std::move(action));
}

void FrameLoop::DrawGui()
{
    FrameHooks::Run(FrameHooks::DRAW_GUI);
}

bool FrameLoop::HasGui()
{
    return FrameHooks::AnyWants(FrameHooks::DRAW_GUI);
}

void FrameLoop::DropPosted()
{
    std::exchange(posted, {}).clear();
}

} // namespace Platform
