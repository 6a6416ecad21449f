#pragma once

#include "platform/base/Function.h"
#include "platform/base/Handle.h"

#include <array>
#include <cstring>
#include <utility>

namespace Platform {

/// Logs the exception that is being handled. For `catch (...)`.
void LogCaughtException();

/// The error boundary: runs the action, logs what it throws, and says whether it ran through.
template <class Action>
bool Guarded(Action&& action)
{
    try {
        action();
        return true;
    } catch (...) {
        LogCaughtException();
        return false;
    }
}

/// Whose a callback is, and which function it calls: what an event finds a subscription by.
struct CallbackTarget {
    Identity owner;
    /// The bytes of a method or function pointer; zero for a lambda.
    std::array<uintptr_t, 2> function{};

    template <class Function>
    static CallbackTarget Of(Identity owner, const Function& function)
    {
        CallbackTarget target{owner};
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>)
            std::memcpy(target.function.data(), &function, sizeof function);
        return target;
    }

    bool IsAlive() const { return owner.slot == 0 || owner.IsAlive(); }
    bool operator==(const CallbackTarget&) const = default;
};

/// A function that can take these arguments, or that ignores them all.
template <class Function, class... Args>
concept HandlerOf = std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>;

/// A call that is kept past the frame. Bound to an owner, it does nothing once that is gone:
///
///     {this, &Kiosk::Refill}      {this, [this](bool paid) { ... }}
///
/// A bare function or lambda has no owner, so it may capture only values and handles. An empty one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Callback> && HandlerOf<Function, Args...>)
    Callback(Function function) : _target(CallbackTarget::Of({}, function))
    {
        Store(std::move(function));
    }

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : _target(CallbackTarget::Of(Handle<Owner>(owner).TrackingId(), function))
    {
        if constexpr (!std::is_member_function_pointer_v<Function>)
            Store(std::move(function));
        else if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
            _function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        else
            _function = [owner, function](Args...) { (owner->*function)(); };
    }

    template <class Owner, class Function>
    Callback(const Handle<Owner>& owner, Function function) : Callback(&*owner, std::move(function))
    {}

    /// Whether a call would reach anyone.
    explicit operator bool() const { return _function && _target.IsAlive(); }

    void operator()(Args... args) const
    {
        if (*this)
            _function(std::forward<Args>(args)...);
    }

    /// Empties this callback and returns what it held, so that the call may safely store a new one: `_done.Take()()`.
    [[nodiscard]] Callback Take() { return std::exchange(*this, {}); }

    const CallbackTarget& Target() const { return _target; }

private:
    template <class Function>
    void Store(Function function)
    {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            _function = std::move(function);
        else
            _function = [function = std::move(function)](Args...) mutable { function(); };
    }

    CallbackTarget _target;
    Function<void(Args...)> _function;
};

} // namespace Platform
