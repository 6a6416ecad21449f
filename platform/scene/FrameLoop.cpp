/*
 * Drives one frame from start to end in a fixed order: input and messages, Started, fixed steps,
 * Tick, routines, motion, LateTick, presentation, and finally destruction. Platform systems
 * register per phase and run between the component hooks. Each stage is announced as it begins, so
 * that a listener can measure the time until the next one.
 */
#include "platform/scene/FrameLoop.h"

#include "platform/base/Clock.h"
#include "platform/scene/Destruction.h"
#include "platform/scene/FrameHooks.h"
#include "platform/scene/FrameStage.h"
#include "platform/scene/Scheduler.h"

namespace Platform {
namespace {

using System = void (*)();

// FRAME_END is the last phase and has the value 9, so there are 10 lists.
std::array<std::vector<System>, static_cast<size_t>(EFramePhase::FRAME_END) + 1> systems;
std::vector<Callback<>> posted;
double unsteppedSeconds = 0;
FrameStage currentStage;

// The order of this table is the order in which the phases run, whatever their enum values.
constexpr std::pair<EFramePhase, std::string_view> PRESENTATION[] = {
    {EFramePhase::CAMERAS, "cameras"}, {EFramePhase::LAYOUT, "layout"}, {EFramePhase::CULLING, "culling"},
    {EFramePhase::SOUND, "sound"},     {EFramePhase::DRAW, "draw"},
};

void BeginStage(FrameStage stage)
{
    currentStage = stage;
    FrameStage::OnBegin.Raise(stage);
}

void RunSystems(EFramePhase phase)
{
    const std::vector<System>& list = systems[static_cast<size_t>(phase)];
    // The size is read again on every turn, so a system added to this phase meanwhile still runs
    // in this frame.
    for (size_t i = 0; i < list.size(); ++i)
        Guarded(list[i]);
}

void RunPosted()
{
    // Taken out first, so a callback posted by another one waits for the next frame instead of
    // changing the list under the loop.
    for (const Callback<>& action : std::exchange(posted, {}))
        Guarded(action);
}

void RunFixedSteps()
{
    unsteppedSeconds += Clock::DeltaTime();
    // What is left over carries to the next frame. With a step of 0.02 and 0.01 left over, a frame
    // of 0.035 makes 0.045: two steps run and 0.005 remains.
    for (; unsteppedSeconds >= Clock::FixedDeltaTime(); unsteppedSeconds -= Clock::FixedDeltaTime()) {
        FrameHooks::Run(FrameHooks::FIXED_TICK);
        Scheduler::Resume(Scheduler::EPass::FIXED_STEP);
    }
}

} // namespace

void FrameLoop::Step(double realSeconds)
{
    Clock::BeginFrame(realSeconds);
    BeginStage({"input", "devices"});
    RunSystems(EFramePhase::INPUT);
    BeginStage({"input", "messages"});
    RunSystems(EFramePhase::MESSAGES);
    RunPosted();
    BeginStage({"input", "pointer"});
    RunSystems(EFramePhase::POINTER);

    // Comes before the fixed steps and Tick, so that a component is started before either reaches
    // it. Its time counts towards the pointer stage.
    FrameHooks::RunStarted();
    BeginStage({"update", "fixed steps"});
    RunFixedSteps();
    BeginStage({"update", "tick"});
    FrameHooks::Run(FrameHooks::TICK);
    BeginStage({"update", "routines"});
    Scheduler::Resume(Scheduler::EPass::UPDATE);
    BeginStage({"update", "motion"});
    RunSystems(EFramePhase::MOTION);
    BeginStage({"update", "late tick"});
    FrameHooks::Run(FrameHooks::LATE_TICK);

    for (const auto& [phase, name] : PRESENTATION) {
        BeginStage({"present", name});
        RunSystems(phase);
    }

    BeginStage({"present", "end of frame"});
    // End-of-frame routines run before the destruction, so objects doomed by Destroy in this frame
    // are still there for them.
    Scheduler::Resume(Scheduler::EPass::END_OF_FRAME);
    Destruction::EndFrame();
    RunSystems(EFramePhase::FRAME_END);
    BeginStage({});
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
    // A copy, because the next call overwrites the current stage. The interrupted stage is
    // announced a second time afterwards, so one frame may report it more than once.
    const FrameStage interrupted = currentStage;
    BeginStage({});
    FrameHooks::Run(FrameHooks::DRAW_GUI);
    BeginStage(interrupted);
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
