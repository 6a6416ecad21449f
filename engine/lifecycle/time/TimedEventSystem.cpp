/*
 * Keeps shared event records in a list, finds them by a linear search on the id, and moves them
 * between idle, active and expired. StartEvent sets an expiry from InternetTime and makes a record
 * active; CheckForCompletedEvents or ForceEventFinished hands it to Finish, which marks it, runs
 * its action and raises _OnAnyEventEnd. A finished record stays in the list and can be started
 * again. The expiry text is what gets saved, and _expiryDate is always derived from it.
 */
#include "engine/lifecycle/time/TimedEventSystem.h"

#include "engine/lifecycle/time/InternetTime.h"
#include "platform/base/Json.h"

namespace BrellowEngine {
namespace {

std::string StringOf(const Json& node)
{
    return node.IsString() ? node.AsString() : std::string();
}

bool IsTrue(const Json& node)
{
    return node.IsBool() && node.AsBool();
}

} // namespace

void TimedEventSystem::EventItem::SetExpiry(DateTime expiry)
{
    // Some events start again every few minutes: the text is rewritten where it stands.
    expiry.WriteTo(_expiryDateTimeStr);
    // Reading the date back from the text makes the running value equal to the one a reload would
    // give. An expiry of 12:00:00.7 counts as 12:00:00 in both.
    ParseExpiry();
}

void TimedEventSystem::EventItem::ParseExpiry()
{
    // With the minimum date, an active event whose text is unreadable is due at once.
    _expiryDate = DateTime::Parse(_expiryDateTimeStr).value_or(DateTime::Min());
}

std::unique_ptr<TimedEventSystem> TimedEventSystem::FromJson(std::string_view text)
{
    Json records;
    try {
        records = Json::Parse(text)["_eventItems"];
    } catch (const JsonError&) {
        return nullptr;
    }
    if (!records.IsArray())
        return nullptr;

    auto system = std::make_unique<TimedEventSystem>();
    for (const Json& record : records.Elements()) {
        // No owner could look up a record without an id, so it is dropped and the rest are kept.
        if (!record["_id"].IsString())
            continue;
        system->_eventItems.push_back(
            std::make_shared<EventItem>(EventItem{._id = StringOf(record["_id"]),
                                                  ._expiryDateTimeStr = StringOf(record["_expiryDateTimeStr"]),
                                                  ._hasExpired = IsTrue(record["_hasExpired"]),
                                                  ._isActive = IsTrue(record["_isActive"])}));
    }
    // The records built above have only the expiry text; their dates must be parsed before
    // anything compares them.
    system->Initialise();
    return system;
}

std::string TimedEventSystem::ToJson() const
{
    const Json records = Json::Array();
    for (const EventItemPtr& item : _eventItems) {
        records.Add(Json::Object({{"_id", item->_id},
                                  {"_expiryDateTimeStr", item->_expiryDateTimeStr},
                                  {"_hasExpired", item->_hasExpired},
                                  {"_isActive", item->_isActive}}));
    }
    return Json::Object({{"_eventItems", records}}).Dump();
}

void TimedEventSystem::Initialise()
{
    for (const EventItemPtr& item : _eventItems)
        item->ParseExpiry();
}

void TimedEventSystem::StartEvent(std::string_view id, double duration)
{
    // A finished record is reused together with its completion action, so a restart needs no new
    // registration.
    const EventItemPtr item = GetOrCreateEventItem(id);
    if (item->_isActive)
        return;

    item->SetExpiry(InternetTime::_pFallbackNow().AddSeconds(duration));
    item->_hasExpired = false;
    item->_isActive = true;
    // Raised last, so listeners find the event active and its expiry set.
    _OnAnyEventStart.Raise(item->_id);
}

void TimedEventSystem::AddToEventTime(std::string_view id, double additionalTime)
{
    // A running event is moved from its own expiry: 12:00:00 plus 60 s is 12:01:00. Any other
    // event starts now and lasts the added time.
    if (const EventItemPtr item = Find(id); item && item->_isActive)
        item->SetExpiry(item->_expiryDate.AddSeconds(additionalTime));
    else
        StartEvent(id, additionalTime);
}

void TimedEventSystem::DeductFromEventTime(std::string_view id, double deductedTime)
{
    // Without this test, AddToEventTime would start an idle event with a negative duration.
    if (IsEventActive(id))
        AddToEventTime(id, -deductedTime);
}

void TimedEventSystem::RegisterEvent(std::string_view id, Callback<> onComplete)
{
    // An unknown id gets an idle record, so an owner may register before or after the start. A
    // second registration replaces the first action.
    GetOrCreateEventItem(id)->_onComplete = std::move(onComplete);
}

void TimedEventSystem::UnRegisterEvent(std::string_view id)
{
    if (const EventItemPtr item = Find(id))
        item->_onComplete = {};
}

void TimedEventSystem::ForceEventFinished(std::string_view id)
{
    const EventItemPtr item = GetOrCreateEventItem(id);
    if (!item->_isActive)
        return;
    // Moves the expiry to the present, so that a finished event does not keep one in the future.
    item->SetExpiry(InternetTime::_pFallbackNow());
    Finish(item);
}

void TimedEventSystem::RemoveTimedEvent(std::string_view id)
{
    // Find returns a pointer by value, which keeps the record alive while the list is changed. For
    // an unknown id it is null, which matches no record, so nothing is erased.
    std::erase(_eventItems, Find(id));
}

void TimedEventSystem::CheckForCompletedEvents()
{
    // By index, since completion actions start and remove events.
    for (size_t index = 0; index < _eventItems.size(); ++index) {
        // This reference is not used after Finish, whose action may remove the record. If that
        // happens, the next record moves into this place and is looked at in the next call.
        const EventItem& item = *_eventItems[index];
        // The action test lets an event that fell due while the app was closed wait for its owner
        // to register again. The clock is asked last, for running events that could finish.
        if (item._isActive && !item._hasExpired && item._onComplete &&
            InternetTime::_pFallbackNow() >= item._expiryDate)
            Finish(_eventItems[index]);
    }
}

bool TimedEventSystem::IsEventActive(std::string_view id) const
{
    const EventItemPtr item = Find(id);
    return item && item->_isActive;
}

bool TimedEventSystem::HasEventExpired(std::string_view id) const
{
    const EventItemPtr item = Find(id);
    return item && item->_hasExpired;
}

DateTime TimedEventSystem::GetEventExpiryDateTime(std::string_view id) const
{
    const EventItemPtr item = Find(id);
    return item ? item->_expiryDate : DateTime::Min();
}

std::vector<TimedEventSystem::EventItemPtr> TimedEventSystem::GetAllActiveEvents() const
{
    std::vector<EventItemPtr> active;
    std::ranges::copy_if(_eventItems, std::back_inserter(active), &EventItem::_isActive);
    return active;
}

TimedEventSystem::EventItemPtr TimedEventSystem::GetEventByIndex(int index) const
{
    return index >= 0 && index < _pNumEvents() ? _eventItems[index] : nullptr;
}

TimedEventSystem::EventItemPtr TimedEventSystem::GetOrCreateEventItem(std::string_view id)
{
    if (EventItemPtr item = Find(id))
        return item;
    return _eventItems.emplace_back(std::make_shared<EventItem>(EventItem{._id = std::string(id)}));
}

bool TimedEventSystem::TryGetEventItem(const ITimedEvent* timedEvent, EventItemPtr& item) const
{
    // The out parameter is always overwritten, with null for a null owner or an unknown id.
    item = timedEvent ? Find(timedEvent->_pTimedEventId()) : nullptr;
    return item != nullptr;
}

int TimedEventSystem::_pNumActiveEvents() const
{
    return static_cast<int>(std::ranges::count_if(_eventItems, &EventItem::_isActive));
}

int TimedEventSystem::_pNumExpiredEvents() const
{
    return static_cast<int>(std::ranges::count_if(_eventItems, &EventItem::_hasExpired));
}

TimedEventSystem::EventItemPtr TimedEventSystem::Find(std::string_view id) const
{
    const auto found = std::ranges::find(_eventItems, id, &EventItem::_id);
    return found == _eventItems.end() ? nullptr : *found;
}

// Taken by value, since the action may remove the record from the list, and its id is still needed
// afterwards.
void TimedEventSystem::Finish(EventItemPtr item)
{
    // The state changes before the action runs, so the action can start the same event again. Set
    // afterwards, it would make StartEvent return early and leave the event stopped.
    item->_hasExpired = true;
    item->_isActive = false;

    // A copy, because the action may register another one or clear this one while it runs.
    const Callback<> onComplete = item->_onComplete;
    onComplete();
    // Comes after the action, so an action that restarts its event raises the start before this
    // end.
    _OnAnyEventEnd.Raise(item->_id);
}

} // namespace BrellowEngine
