#pragma once

#include "engine/lifecycle/time/ITimedEvent.h"

#include <memory>
#include <optional>
#include <vector>

namespace BrellowEngine {

/// The records of all timed events, in order of creation. Times are in seconds, and expiries are cut to whole seconds.
class TimedEventSystem {
public:
    struct EventItem {
        void SetExpiry(DateTime expiry);
        /// A text that is no date reads as long past.
        void ParseExpiry();

        std::string _id;
        std::string _expiryDateTimeStr;
        bool _hasExpired = false;
        bool _isActive = false;
        Callback<> _onComplete;
        DateTime _expiryDate;
    };
    using EventItemPtr = std::shared_ptr<EventItem>;

    /// None when the text is not a store. Completion actions are not saved.
    static std::unique_ptr<TimedEventSystem> FromJson(std::string_view text);
    std::string ToJson() const;
    void Initialise();

    void StartEvent(std::string_view id, double duration);
    void AddToEventTime(std::string_view id, double additionalTime);
    void DeductFromEventTime(std::string_view id, double deductedTime);
    void RegisterEvent(std::string_view id, Callback<> onComplete);
    void UnRegisterEvent(std::string_view id);
    void ForceEventFinished(std::string_view id);
    void RemoveTimedEvent(std::string_view id);

    /// Finishes the events that are due. One without a completion action keeps running until it is given one.
    void CheckForCompletedEvents();

    bool IsEventActive(std::string_view id) const;
    bool HasEventExpired(std::string_view id) const;
    DateTime GetEventExpiryDateTime(std::string_view id) const;
    std::vector<EventItemPtr> GetAllActiveEvents() const;
    EventItemPtr GetEventByIndex(int index) const;
    EventItemPtr GetOrCreateEventItem(std::string_view id);
    bool TryGetEventItem(const ITimedEvent* timedEvent, EventItemPtr& item) const;

    int _pNumEvents() const { return static_cast<int>(_eventItems.size()); }
    int _pNumActiveEvents() const;
    int _pNumExpiredEvents() const;

    Event<const std::string&> _OnAnyEventStart;
    Event<const std::string&> _OnAnyEventEnd;

private:
    EventItemPtr Find(std::string_view id) const;
    void Finish(EventItemPtr item);

    std::vector<EventItemPtr> _eventItems;
};

} // namespace BrellowEngine
