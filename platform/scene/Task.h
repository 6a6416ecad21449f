#pragma once

#include "platform/scene/Routine.h"

#include <exception>
#include <optional>
#include <variant>
#include <vector>

namespace Platform {

/// What a task and those who wait for it share.
class TaskStateBase {
public:
    /// An exception that nobody looked at is logged.
    ~TaskStateBase();

    bool IsDone() const { return _isDone; }
    void ResumeWhenDone(std::coroutine_handle<> waiter) { _waiters.push_back(waiter); }
    void Fail(std::exception_ptr exception) { _exception = std::move(exception); }
    void Finish();
    void ThrowUnlessSucceeded();

private:
    std::vector<std::coroutine_handle<>> _waiters;
    std::exception_ptr _exception;
    bool _isDone = false;
    bool _wasObserved = false;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Registers a task's frame while it runs, so that one that never finishes is freed when the application ends.
class TaskFrame {
public:
    struct WaitAwaiter {
        Wait wait;

        bool await_ready() const { return wait.kind == Wait::Kind::CONDITION && wait.isOver(); }
        void await_suspend(std::coroutine_handle<> task);
        void await_resume() const noexcept {}
    };

    ~TaskFrame();
    void Register(std::coroutine_handle<> frame);
    static void DestroyUnfinished();

private:
    std::coroutine_handle<> _frame;
};

template <class T>
struct TaskReturn {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    void return_void() {}
};

/// An operation with a result: the ownerless, eager kin of a routine. It starts inside the call, runs on whether or not
/// anyone keeps it, and awaits other tasks and everything that a routine can. It tests its handles again after each
/// wait.
template <class T = void>
class Task {
public:
    struct promise_type : TaskReturn<T> {
        TaskFrame frame;

        Task get_return_object()
        {
            frame.Register(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept
        {
            this->state->Finish();
            return {};
        }
        void unhandled_exception() noexcept { this->state->Fail(std::current_exception()); }

        TaskFrame::WaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }
        template <Finishing Operation>
        auto await_transform(Operation&& operation)
        {
            if constexpr (requires { operation.await_ready(); })
                return operation;
            else
                return await_transform(UntilDone(operation));
        }
    };

    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone(); }

    /// Throws what the task threw, or when it is not done.
    T Result() const
    {
        _state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return *_state->value;
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) const { _state->ResumeWhenDone(waiter); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskState<T>> _state;
};

/// A task that a callback finishes. Copies share it, and only the first `Finish` counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void Finish(Value&&... value) const
    {
        const auto state = _state;
        if (state->IsDone())
            return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

private:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

} // namespace Platform
