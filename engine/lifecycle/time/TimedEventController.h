#pragma once

#include "engine/lifecycle/time/TimedEventSystem.h"

namespace BrellowEngine {

/// Named count-downs in real time: constructions, expeditions, the gull. They are saved, but their completion actions
/// are not, so owners register again in every run; an event that fell due meanwhile completes on the next frame.
/// Times are in seconds.
class TimedEventController : public Component {
public:
    static constexpr std::string_view SAVE_DATA_GROUP_ID = "TEC";
    static constexpr std::string_view SAVE_DATA_KEY = "D";

    struct Stats {
        int _registered = 0;
        int _expired = 0;
        int _active = 0;
    };

    static void EnsureInstance();

    /// Does nothing to a running event.
    static void StartEvent(const ITimedEvent* timedEvent, double duration);
    /// Starts the event when it is not running.
    static void AddToEventTime(const ITimedEvent* timedEvent, double additionalTime);
    static void DeductFromEventTime(const ITimedEvent* timedEvent, double deductedTime);
    static void RegisterTimedEvent(const ITimedEvent* timedEvent, Callback<> onComplete);
    static void UnRegisterTimedEvent(const ITimedEvent* timedEvent);
    static void ForceEventFinished(const ITimedEvent* timedEvent);
    static void RemoveTimedEvent(const ITimedEvent* timedEvent);

    static bool IsEventActive(const ITimedEvent* timedEvent);
    /// Negative once the expiry has passed, and hugely so for an event that never started.
    static TimeSpan GetRemaingEventTime(const ITimedEvent* timedEvent);
    static std::string GetRemainingTimeFormatted(const ITimedEvent* timedEvent);
    /// "2d 5h", "3m 20s", "0s". Zero units are left out, and so are seconds beside days.
    static std::string TimeSpanFormattedString(TimeSpan timeSpan);
    static std::vector<TimedEventSystem::EventItemPtr> GetAllActiveEvents();

    static Stats EditorGetStats();
    static std::optional<std::string> EditorGetEventIdByIndex(int index);
    static DateTime EditorGetEventExpiryByIndex(int index);

private:
    void Created() override;
    void Tick() override;

    static void Load();
    static void Save();
    static void LocalisePostfixes();

    inline static Handle<TimedEventController> _instance;
    inline static bool _hasLoaded = false;
    inline static std::unique_ptr<TimedEventSystem> _eventSystem = std::make_unique<TimedEventSystem>();
    inline static std::string _dayFormattedPostfix = "d";
    inline static std::string _hourFormattedPostfix = "h";
    inline static std::string _minFormattedPostfix = "m";
    inline static std::string _secFormattedPostfix = "s";
};

} // namespace BrellowEngine
