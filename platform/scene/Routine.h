#pragma once

#include "platform/base/Function.h"
#include "platform/base/Handle.h"

#include <coroutine>
#include <memory>

namespace Platform {

class Component;

/// What a routine or a task waits for. A wait holds no progress, so one value can serve any number of them.
struct Wait {
    enum class Kind { NEXT_FRAME, SECONDS, REAL_SECONDS, CONDITION, END_OF_FRAME, FIXED_STEP };

    Kind kind = Kind::NEXT_FRAME;
    double seconds = 0;
    Function<bool()> isOver;
};

inline Wait NextFrame()
{
    return {};
}

/// Game time. Even 0 costs a frame.
inline Wait Seconds(double seconds)
{
    return {Wait::Kind::SECONDS, seconds};
}

/// Time that the time scale does not touch. Even 0 costs a frame.
inline Wait RealSeconds(double seconds)
{
    return {Wait::Kind::REAL_SECONDS, seconds};
}

/// After this frame's drawing, also when nothing is drawn.
inline Wait EndOfFrame()
{
    return {Wait::Kind::END_OF_FRAME};
}

inline Wait FixedStep()
{
    return {Wait::Kind::FIXED_STEP};
}

/// Tested at once, and then every frame. A condition that already holds costs no frame.
Wait Until(Function<bool()> condition);
Wait While(Function<bool()> condition);

/// Anything with `IsDone()` can be awaited, as can a pointer or handle to it: a tween, a request, a scene load, a task.
/// The operand of `co_await` lives for as long as the wait.
template <class T>
concept Finishing = requires(T& operation) { operation.IsDone(); } || requires(T& pointer) { pointer->IsDone(); };

template <Finishing T>
Wait UntilDone(T& operation)
{
    if constexpr (requires { operation.IsDone(); })
        return Until([&operation] { return operation.IsDone(); });
    else
        return Until([pointer = operation] { return !pointer || pointer->IsDone(); });
}

struct RoutineState;

/// A sequence in time: a coroutine that the frame loop resumes. It does nothing until it is started with
/// `Component::StartRoutine`, or awaited by another routine (which costs at least a frame). Copies name the same run.
///
/// Take parameters by value, and never make a routine of a capturing lambda. A routine that is a method of something
/// tracked ends with that thing, whoever hosts it.
class Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(std::nullptr_t) {}

    /// Whether this names a routine at all, finished or not.
    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const Routine&) const = default;

    bool IsRunning() const;
    /// It ran to its end, or threw. A stopped routine is neither running nor finished.
    bool IsFinished() const;

    /// Runs up to the next wait, and on from there each frame, until the host's object is deactivated or destroyed.
    /// Without a host only `Stop` ends it. A stopped routine goes on from where it stood.
    void Start(Component* host = nullptr) const;
    /// Also stops a child that it is awaiting, unless that was started on its own. Harmless when nothing runs.
    void Stop() const;

private:
    explicit Routine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    std::shared_ptr<RoutineState> _state;
};

class Routine::promise_type {
public:
    promise_type() = default;

    template <class Self, class... Params>
        requires std::is_base_of_v<Tracked, Self>
    promise_type(Self& self, Params&...) : _subject(self.TrackingId())
    {}

    struct Awaiter {
        bool isOver;

        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    // Routines start and end all the time: their frames come from recycled memory.
    static void* operator new(size_t bytes) { return Recycled::Allocate(bytes); }
    static void operator delete(void* frame, size_t bytes) noexcept { Recycled::Free(frame, bytes); }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    Awaiter await_transform(Wait wait);
    Awaiter await_transform(const Routine& child);
    template <Finishing T>
    Awaiter await_transform(T&& operation)
    {
        return await_transform(UntilDone(operation));
    }

private:
    Identity _subject;
    RoutineState* _state = nullptr;
};

} // namespace Platform
