/*
 * Drives coroutines from one shared list. Starting a routine lists its state and runs the body up
 * to a `co_await`, where `await_transform` records the wait. `Scheduler::Resume` walks the list
 * for each pass, asks `IsDue` and steps what is ready. Ended routines stay listed until the
 * end-of-frame pass or `StopAll` drops them.
 */
#include "platform/scene/Routine.h"

#include "platform/base/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scheduler.h"

namespace Platform {

using Scheduler::EPass;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    ~RoutineState()
    {
        if (frame)
            frame.destroy();
    }

    bool IsRunning() const;
    void Start(Component* newHost);
    void Stop();
    void Step();
    void BeginWait(Wait newWait);
    bool IsDue(EPass pass) const;

    /// Null once the routine has finished.
    std::coroutine_handle<> frame;
    /// The tracked thing whose method it is, if any.
    Identity subject;
    Handle<Component> host;
    uint32_t hostEpoch = 0;
    bool isStarted = false;
    bool isStepping = false;
    bool isScheduled = false;

    Wait wait;
    double deadline = 0;
    int64_t waitFrame = 0;
    uint64_t waitPass = 0;

    /// The routine that it awaits. One that was started by the wait is also stopped with it.
    std::shared_ptr<RoutineState> child;
    bool ownsChild = false;
    std::weak_ptr<RoutineState> parent;
};

namespace {

auto& scheduled = *new std::vector<std::shared_ptr<RoutineState>>;
uint64_t passNumber = 0;

// Frame steps are floats, so their sum can fall a hair short of a round deadline.
constexpr double DEADLINE_TOLERANCE = 1e-6;

} // namespace

bool RoutineState::IsRunning() const
{
    if (!isStarted || (subject.slot != 0 && !subject.IsAlive()))
        return false;
    // Slot 0 means that no host was given, which differs from a host that has died. When a host's
    // `_routineEpoch` moves on, routines started under the older number have ended.
    return host.TrackingId().slot == 0 || (host && host->_routineEpoch == hostEpoch);
}

void RoutineState::Start(Component* newHost)
{
    if (!frame || IsRunning())
        return;
    host = newHost;
    hostEpoch = newHost ? newHost->_routineEpoch : 0;
    isStarted = true;
    if (!IsRunning())
        return;
    // A stopped routine keeps its place until `DropEnded`, so a restart before then must not list
    // it twice.
    if (!std::exchange(isScheduled, true))
        scheduled.push_back(shared_from_this());

    // An owned child was stopped along with this routine, and goes on first. A routine that
    // restarts itself from its own body is not suspended, and resuming it then would be undefined.
    if (child && ownsChild && child->frame)
        child->Start(newHost);
    else if (!isStepping)
        Step();
}

void RoutineState::Stop()
{
    isStarted = false;
    if (child && ownsChild)
        child->Stop();
}

void RoutineState::Step()
{
    const std::shared_ptr<RoutineState> self = shared_from_this();
    child = nullptr;
    isStepping = true;
    frame.resume();
    isStepping = false;
    if (!frame.done())
        return;

    isStarted = false;
    wait = {};
    // `frame` is nulled before the coroutine's locals are destroyed, so their destructors already
    // see the routine as finished.
    std::exchange(frame, nullptr).destroy();
    // The parent stands earlier in the list, and would otherwise lose a frame at each level of nesting.
    const std::shared_ptr<RoutineState> waiter = parent.lock();
    if (waiter && waiter->child == self && waiter->IsRunning() && waiter->IsDue(EPass::UPDATE))
        waiter->Step();
}

void RoutineState::BeginWait(Wait newWait)
{
    wait = std::move(newWait);
    waitFrame = Clock::Frame();
    waitPass = passNumber;
    const double now = wait.kind == Wait::Kind::REAL_SECONDS ? Clock::RealTime() : Clock::Time();
    // Two seconds from time 10 give a deadline of 11.999999, so a clock that has summed to
    // 11.9999995 ends the wait.
    deadline = now + wait.seconds - DEADLINE_TOLERANCE;
}

bool RoutineState::IsDue(EPass pass) const
{
    // Its body is on the call stack now, for instance when a child finishes inside its very first
    // step.
    if (isStepping)
        return false;
    const bool isLaterFrame = pass == EPass::UPDATE && Clock::Frame() > waitFrame;
    switch (wait.kind) {
    case Wait::Kind::NEXT_FRAME: return isLaterFrame && !(child && child->IsRunning());
    // Written as "not less than", so a NaN deadline ends the wait instead of holding it forever.
    case Wait::Kind::SECONDS: return isLaterFrame && !(Clock::Time() < deadline);
    case Wait::Kind::REAL_SECONDS: return isLaterFrame && !(Clock::RealTime() < deadline);
    case Wait::Kind::CONDITION: return pass == EPass::UPDATE && wait.isOver();
    // Compared by pass and not by frame, so a wait begun inside such a pass lasts until a later
    // one of its kind.
    case Wait::Kind::END_OF_FRAME: return pass == EPass::END_OF_FRAME && waitPass != passNumber;
    case Wait::Kind::FIXED_STEP: return pass == EPass::FIXED_STEP && waitPass != passNumber;
    }
    return false;
}

void Scheduler::Resume(EPass pass)
{
    ++passNumber;
    // The count is fixed first, so routines that join the list during this pass wait for the next
    // one.
    for (size_t i = 0, count = scheduled.size(); i < count; ++i) {
        RoutineState& routine = *scheduled[i];
        if (!routine.IsRunning())
            continue;
        bool isDue = false;
        if (!Guarded([&] { isDue = routine.IsDue(pass); }))
            routine.Stop();
        else if (isDue)
            routine.Step();
    }
    if (pass == EPass::END_OF_FRAME)
        DropEnded();
}

void Scheduler::DropEnded()
{
    // Freeing a frame runs destructors, which may start routines: the list is settled first.
    static auto& ended = *new std::vector<std::shared_ptr<RoutineState>>;
    for (auto& routine : scheduled) {
        if (routine->IsRunning())
            continue;
        // A routine that lost its host or subject is still marked as started. This clears the mark
        // and stops a child that it owns.
        routine->Stop();
        routine->isScheduled = false;
        ended.push_back(std::move(routine));
    }
    if (!ended.empty())
        std::erase(scheduled, nullptr);
    ended.clear();
}

void Scheduler::StopAll()
{
    for (const auto& routine : scheduled)
        routine->Stop();
    DropEnded();
}

Wait Until(Function<bool()> condition)
{
    return {Wait::Kind::CONDITION, 0, std::move(condition)};
}

Wait While(Function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool Routine::IsRunning() const
{
    return _state && _state->IsRunning();
}

bool Routine::IsFinished() const
{
    return _state && !_state->frame;
}

void Routine::Start(Component* host) const
{
    // The copy holds the state even if the first step overwrites this very `Routine`.
    if (const std::shared_ptr<RoutineState> state = _state)
        state->Start(host);
}

void Routine::Stop() const
{
    if (_state)
        _state->Stop();
}

Routine Routine::promise_type::get_return_object()
{
    auto state = Recycled::MakeShared<RoutineState>();
    state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    state->subject = _subject;
    // A plain pointer, because the state owns the frame that holds this promise. A shared one
    // would keep both alive forever.
    _state = state.get();
    return Routine(std::move(state));
}

void Routine::promise_type::unhandled_exception() noexcept
{
    LogCaughtException();
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait wait)
{
    _state->BeginWait(std::move(wait));
    // A routine that was stopped from its own body suspends here even if the condition holds.
    return {_state->wait.kind == Wait::Kind::CONDITION && _state->IsRunning() && _state->wait.isOver()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Routine& child)
{
    _state->BeginWait(NextFrame());
    _state->child = child._state;
    _state->ownsChild = child && !child.IsRunning();
    if (child)
        child._state->parent = _state->weak_from_this();
    // If this routine was stopped during its own step, the child stays unstarted until `Start`
    // picks both up again.
    if (_state->ownsChild && _state->IsRunning())
        child.Start(_state->host.Get());
    return {false};
}

} // namespace Platform
