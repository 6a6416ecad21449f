/*
 * Turns delayed calls into timer routines, each listed with its owner and method name. Cancelling
 * stops a timer but leaves its record, which the next Schedule sweeps out together with those of
 * ended timers and dead owners.
 */
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Component.h"

namespace Platform {
namespace {

struct DelayedCall {
    Handle<Component> owner;
    /// Empty for a call that was given as a callback.
    std::string method;
    Routine timer;
};

auto& calls = *new std::vector<DelayedCall>;

Routine Timer(Handle<Component> owner, double firstSeconds, double intervalSeconds, Callback<> action)
{
    double due = Clock::Time() + firstSeconds;
    for (;;) {
        co_await Seconds(due - Clock::Time());
        // The owner may have gone during the wait, and the action of a named call holds a bare
        // pointer to it.
        if (!owner)
            co_return;
        if (intervalSeconds <= 0)
            break;
        Guarded(action);
        // Counted from the last due time, so lateness does not add up: with an interval of 1, a
        // call due at 5 that runs at 5.02 is followed by one due at 6. If it runs at 8.5, the next
        // is due at 8.5 and the missed ones are dropped.
        due = std::max(due + intervalSeconds, Clock::Time());
    }
    action();
}

void Schedule(Component& owner, std::string_view method, double first, double interval, Callback<> action)
{
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner || !call.timer.IsRunning(); });
    const Routine timer = Timer(&owner, first, interval, std::move(action));
    calls.push_back({&owner, std::string(method), timer});
    timer.Start();
}

} // namespace

void Component::CallAfter(double seconds, Callback<> action)
{
    Schedule(*this, {}, seconds, 0, std::move(action));
}

void Component::CallAfter(double seconds, std::string_view method)
{
    CallRepeatedly(seconds, 0, method);
}

void Component::CallRepeatedly(double firstSeconds, double intervalSeconds, std::string_view method)
{
    const MethodInfo* found = ActualType().FindMethod(method);
    if (!found) {
        Log::Error("[Component] {} has no method '{}' to call later", ActualType().name, method);
        return;
    }
    Schedule(*this, method, firstSeconds, intervalSeconds, [this, found] { Ref::ToObject(*this).Call(*found, {}); });
}

void Component::CancelCalls(std::string_view method)
{
    for (const DelayedCall& call : calls)
        if (call.owner == this && (method.empty() || call.method == method))
            call.timer.Stop();
}

bool Component::HasPendingCall(std::string_view method) const
{
    // An empty name finds only calls given as callbacks here, whereas CancelCalls takes it to mean
    // all.
    return std::ranges::any_of(calls, [&](const DelayedCall& call) {
        return call.owner == this && call.method == method && call.timer.IsRunning();
    });
}

} // namespace Platform
