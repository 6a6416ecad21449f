/*
 * Keeps an event's list of subscribers, whatever arguments its handlers take. Additions and
 * removals go through Writable, which swaps in a copy when a Raise under way still holds the list,
 * so that call finishes over the subscribers it started with.
 */
#include "platform/base/Event.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace Platform {

void LogCaughtException()
{
    Log::CurrentException();
}

void EventBase::RemoveAll(const Tracked* owner)
{
    if (_subscribers)
        std::erase_if(Writable(), [&](const Subscriber& each) { return each.target.owner == owner->TrackingId(); });
}

bool EventBase::HasSubscribers() const
{
    return _subscribers && std::ranges::any_of(*_subscribers, &CallbackTarget::IsAlive, &Subscriber::target);
}

void EventBase::Append(const CallbackTarget& target, std::shared_ptr<const void> callback)
{
    Subscribers& subscribers = Writable();
    // Dead subscribers are swept out only when the list is full, so an addition that has room does
    // not scan it, and the sweep may spare a reallocation.
    if (subscribers.size() == subscribers.capacity())
        std::erase_if(subscribers, [](const Subscriber& each) { return !each.target.IsAlive(); });
    subscribers.push_back({target, std::move(callback)});
}

void EventBase::RemoveLast(const CallbackTarget& target)
{
    if (!_subscribers)
        return;
    for (size_t i = _subscribers->size(); i-- > 0;) {
        if ((*_subscribers)[i].target == target) {
            // Writable may put a copy in place of the list. The index holds for both, where an
            // iterator would still point into the old one.
            Subscribers& subscribers = Writable();
            subscribers.erase(subscribers.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }
}

EventBase::Subscribers& EventBase::Writable()
{
    if (!_subscribers)
        _subscribers = Recycled::MakeShared<Subscribers>();
    else if (_subscribers.use_count() > 1)
        _subscribers = Recycled::MakeShared<Subscribers>(*_subscribers);
    return *_subscribers;
}

} // namespace Platform
