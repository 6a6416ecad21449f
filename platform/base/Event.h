#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Recycled.h"

#include <memory>
#include <vector>

namespace Platform {

/// Keeps a subscription for as long as it is held: how a plain object subscribes.
using Subscription = std::unique_ptr<Tracked>;

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    /// Ends the latest subscription of this owner's method.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method)
    {
        RemoveLast(CallbackTarget::Of(Handle<Owner>(owner).TrackingId(), method));
    }
    /// Ends the latest subscription of a class-wide function.
    template <class Result, class... Params>
    void Remove(Result (*function)(Params...))
    {
        RemoveLast(CallbackTarget::Of({}, function));
    }
    /// Ends every subscription of this owner, lambdas included.
    void RemoveAll(const Tracked* owner);
    void Clear() { _subscribers.reset(); }

    bool HasSubscribers() const;

protected:
    struct Subscriber {
        CallbackTarget target;
        std::shared_ptr<const void> callback;
    };
    using Subscribers = std::vector<Subscriber, Recycled::Allocator<Subscriber>>;

    void Append(const CallbackTarget& target, std::shared_ptr<const void> callback);
    void RemoveLast(const CallbackTarget& target);

    /// Shared with every `Raise` under way, and copied before it is changed under one.
    std::shared_ptr<Subscribers> _subscribers;

private:
    Subscribers& Writable();
};

/// Calls its subscribers in order, over a snapshot. A subscription ends with its owner.
/// A handler may leave out all of the arguments.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::Remove;

    template <class Owner, class Function>
    void Add(Owner* owner, Function handler)
    {
        Add(Callback<Args...>(owner, std::move(handler)));
    }

    /// A ready-made callback, or class-wide code that needs no owner.
    void Add(Callback<Args...> handler)
    {
        const CallbackTarget target = handler.Target();
        if (handler)
            Append(target, Recycled::MakeShared<Callback<Args...>>(std::move(handler)));
    }

    /// Subscribes the method unless it is subscribed already, in which case it moves to the end.
    template <class Owner, class Method>
    void AddOnce(Owner* owner, Method method)
    {
        Remove(owner, method);
        Add(owner, method);
    }

    template <class Function>
    [[nodiscard]] Subscription Subscribe(Function handler)
    {
        auto token = std::make_unique<Tracked>();
        Add(token.get(), std::move(handler));
        return token;
    }

    void Remove(const Callback<Args...>& handler) { RemoveLast(handler.Target()); }

    /// A handler's exception is logged, and the rest are still called.
    void Raise(Args... args) const
    {
        const std::shared_ptr<const Subscribers> snapshot = _subscribers;
        if (!snapshot)
            return;
        for (const Subscriber& subscriber : *snapshot)
            Guarded([&] { (*static_cast<const Callback<Args...>*>(subscriber.callback.get()))(args...); });
    }
};

} // namespace Platform
