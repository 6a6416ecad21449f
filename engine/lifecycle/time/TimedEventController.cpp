/*
 * Gives static access to one shared TimedEventSystem and ties it to the running game. The first
 * component created loads the saved events and hooks the save; after that the holder of _instance
 * finishes due events in Tick. The owner calls turn an owner into its id and pass it on. Those
 * that may start an event or give it an action call EnsureInstance first, because without a
 * component nothing is loaded and nothing completes by itself. The system is static, so it does
 * not depend on the life of a component.
 */
#include "engine/lifecycle/time/TimedEventController.h"

#include "engine/lifecycle/LifecycleHooks.h"
#include "engine/lifecycle/time/InternetTime.h"
#include "engine/savedata/SaveDataFacade.h"

namespace BrellowEngine {
namespace {

constexpr std::string_view NO_TIME_LEFT = "0s";

SaveDataGroupPtr _pSaveDataGroup()
{
    return SaveDataFacade::FindOrCreateSaveDataGroup(TimedEventController::SAVE_DATA_GROUP_ID);
}

std::string IdOf(const ITimedEvent* timedEvent)
{
    // The id is the only link between an owner and its record, so a null owner throws before the
    // system is touched.
    if (!timedEvent)
        throw std::invalid_argument("A timed event needs an owner");
    return timedEvent->_pTimedEventId();
}

} // namespace

void TimedEventController::EnsureInstance()
{
    if (!_instance)
        SceneObject::Create("TimedEventManager")->AddComponent<TimedEventController>();
}

void TimedEventController::StartEvent(const ITimedEvent* timedEvent, double duration)
{
    EnsureInstance();
    _eventSystem->StartEvent(IdOf(timedEvent), duration);
}

void TimedEventController::AddToEventTime(const ITimedEvent* timedEvent, double additionalTime)
{
    EnsureInstance();
    _eventSystem->AddToEventTime(IdOf(timedEvent), additionalTime);
}

void TimedEventController::DeductFromEventTime(const ITimedEvent* timedEvent, double deductedTime)
{
    EnsureInstance();
    _eventSystem->DeductFromEventTime(IdOf(timedEvent), deductedTime);
}

void TimedEventController::RegisterTimedEvent(const ITimedEvent* timedEvent, Callback<> onComplete)
{
    EnsureInstance();
    _eventSystem->RegisterEvent(IdOf(timedEvent), std::move(onComplete));
}

void TimedEventController::UnRegisterTimedEvent(const ITimedEvent* timedEvent)
{
    // No component is needed for this call: _eventSystem starts out as an empty system, and an
    // unknown id is ignored.
    _eventSystem->UnRegisterEvent(IdOf(timedEvent));
}

void TimedEventController::ForceEventFinished(const ITimedEvent* timedEvent)
{
    _eventSystem->ForceEventFinished(IdOf(timedEvent));
}

void TimedEventController::RemoveTimedEvent(const ITimedEvent* timedEvent)
{
    _eventSystem->RemoveTimedEvent(IdOf(timedEvent));
}

bool TimedEventController::IsEventActive(const ITimedEvent* timedEvent)
{
    TimedEventSystem::EventItemPtr item;
    // Passes the owner itself instead of IdOf, so a null owner gives false and not an exception.
    return _eventSystem->TryGetEventItem(timedEvent, item) && item->_isActive;
}

TimeSpan TimedEventController::GetRemaingEventTime(const ITimedEvent* timedEvent)
{
    // Expiries are set from the same fallback clock, so the two dates can be compared. An expiry
    // of 12:00:30 read at 12:00:10 leaves 20 s.
    return _eventSystem->GetEventExpiryDateTime(IdOf(timedEvent)) - InternetTime::_pFallbackNow();
}

std::string TimedEventController::GetRemainingTimeFormatted(const ITimedEvent* timedEvent)
{
    // The activity test comes first, so a null owner gets "0s" here and does not reach IdOf, which
    // would throw.
    if (!IsEventActive(timedEvent) || _eventSystem->HasEventExpired(IdOf(timedEvent)))
        return std::string(NO_TIME_LEFT);
    return TimeSpanFormattedString(GetRemaingEventTime(timedEvent));
}

std::string TimedEventController::TimeSpanFormattedString(TimeSpan timeSpan)
{
    std::string text;
    const auto append = [&text](int count, std::string_view postfix) {
        // The space goes in front of a part only when another part stands before it, so skipped
        // units leave no gaps: 1 day, 0 hours, 4 minutes and 30 seconds give "1d 4m".
        if (count != 0)
            text += fmt::format("{}{}{}", text.empty() ? "" : " ", count, postfix);
    };

    append(timeSpan.Days(), _dayFormattedPostfix);
    append(timeSpan.Hours(), _hourFormattedPostfix);
    append(timeSpan.Minutes(), _minFormattedPostfix);
    if (timeSpan.Days() == 0)
        append(timeSpan.Seconds(), _secFormattedPostfix);
    // A span of less than a second has four zero counts and would otherwise give an empty text.
    return text.empty() ? std::string(NO_TIME_LEFT) : text;
}

std::vector<TimedEventSystem::EventItemPtr> TimedEventController::GetAllActiveEvents()
{
    // The pointers are shared with the system, so a change made through them changes the live
    // record.
    return _eventSystem->GetAllActiveEvents();
}

TimedEventController::Stats TimedEventController::EditorGetStats()
{
    // The first number covers every record, also those that were registered but never started.
    return {._registered = _eventSystem->_pNumEvents(),
            ._expired = _eventSystem->_pNumExpiredEvents(),
            ._active = _eventSystem->_pNumActiveEvents()};
}

std::optional<std::string> TimedEventController::EditorGetEventIdByIndex(int index)
{
    const auto item = _eventSystem->GetEventByIndex(index);
    return item ? std::optional(item->_id) : std::nullopt;
}

DateTime TimedEventController::EditorGetEventExpiryByIndex(int index)
{
    const auto item = _eventSystem->GetEventByIndex(index);
    return item ? item->_expiryDate : DateTime::Min();
}

void TimedEventController::Created()
{
    Owner().KeepAcrossScenes();
    // The first component keeps the role; a further one stays but does nothing in Tick.
    if (!_instance)
        _instance = this;

    // Loading again would drop every completion action, and every event started since the last save.
    if (std::exchange(_hasLoaded, true))
        return;
    // Reached once per run, so Save is not hooked a second time.
    SaveDataFacade::_pOnSave.Add(&TimedEventController::Save);
    Load();
    LocalisePostfixes();
}

void TimedEventController::Tick()
{
    if (_instance == this)
        _eventSystem->CheckForCompletedEvents();
}

void TimedEventController::Load()
{
    // With nothing saved yet, the empty system made at start-up stays in use.
    const std::string text = SaveDataFacade::GetString(SAVE_DATA_KEY, "", _pSaveDataGroup());
    if (text.empty())
        return;

    _eventSystem = TimedEventSystem::FromJson(text);
    // FromJson gives null for damaged text. The other methods use _eventSystem without a test, so
    // it must be replaced at once.
    if (!_eventSystem) {
        Log::Error("[TimedEventController] Load: The saved events are damaged and were dropped");
        _eventSystem = std::make_unique<TimedEventSystem>();
    }
}

void TimedEventController::Save()
{
    SaveDataFacade::SetString(SAVE_DATA_KEY, _eventSystem->ToJson(), _pSaveDataGroup());
}

void TimedEventController::LocalisePostfixes()
{
    const auto& localise = LifecycleHooks::getLocalisedText;
    // Without a localisation hook the default letters d, h, m and s stay.
    if (!localise)
        return;
    _dayFormattedPostfix = localise("TIMESPAN_SHORT_DAYS");
    _hourFormattedPostfix = localise("TIMESPAN_SHORT_HOURS");
    _minFormattedPostfix = localise("TIMESPAN_SHORT_MINS");
    _secFormattedPostfix = localise("TIMESPAN_SHORT_SECS");
}

} // namespace BrellowEngine
