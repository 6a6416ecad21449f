#include "platform/scene/Task.h"

#include "platform/base/Callback.h"

#include <set>

namespace Platform {
namespace {

auto& unfinished = *new std::set<std::coroutine_handle<>>;

// A task that a callback finishes after the application has ended finds its waiters gone.
void ResumeIfAlive(std::coroutine_handle<> task)
{
    if (unfinished.contains(task))
        task.resume();
}

Routine ResumeAfter(Wait wait, std::coroutine_handle<> task)
{
    // The condition has just been tested, and the task must not be resumed from inside its own suspension.
    if (wait.kind == Wait::Kind::CONDITION)
        co_await NextFrame();
    co_await std::move(wait);
    ResumeIfAlive(task);
}

} // namespace

TaskStateBase::~TaskStateBase()
{
    if (_exception && !_wasObserved)
        Guarded([this] { std::rethrow_exception(_exception); });
}

void TaskStateBase::Finish()
{
    _isDone = true;
    for (const std::coroutine_handle<> waiter : std::exchange(_waiters, {}))
        ResumeIfAlive(waiter);
}

void TaskStateBase::ThrowUnlessSucceeded()
{
    if (!_isDone)
        throw std::logic_error("The task has no result yet");
    _wasObserved = true;
    if (_exception)
        std::rethrow_exception(_exception);
}

void TaskFrame::WaitAwaiter::await_suspend(std::coroutine_handle<> task)
{
    ResumeAfter(std::move(wait), task).Start();
}

TaskFrame::~TaskFrame()
{
    unfinished.erase(_frame);
}

void TaskFrame::Register(std::coroutine_handle<> frame)
{
    _frame = frame;
    unfinished.insert(frame);
}

void TaskFrame::DestroyUnfinished()
{
    while (!unfinished.empty())
        unfinished.extract(unfinished.begin()).value().destroy();
}

} // namespace Platform
