#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "engine/lifecycle/flow/JobCounter.h"
#include "services/analytics/IAnalyticsSystem.h"

#include <deque>

namespace BrellowEngine {

/// Fans events out to the analytics systems on the objects below it, with the global data that belongs to every event.
/// Its start-up job ends when the systems are ready and the events queued until then have gone out.
class AnalyticsFacade : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr std::string_view LOG_TAG = "[AnalyticsFacade] ";
    static constexpr bool DISABLE_ANALYTICS_DEFAULT = false;

    static void Describe(Type<AnalyticsFacade>& type);

    static Handle<AnalyticsFacade> _pInstance() { return _instance; }
    static bool _pIsDisabled() { return !_instance || _instance->_disableAnalytics; }
    static bool _pIsInitialized() { return !_pIsDisabled() && _instance->_isInitialized; }
    static const AnalyticsData& _pGlobalData() { return _sGlobalData; }
    static int _pQueuedEventCount() { return static_cast<int>(_sCustomEventQueue.size()); }

    // Without a specific system an event goes to the main ones.
    static void CustomEvent(const std::string& eventId, const AnalyticsData& eventData = {},
                            Handle<IAnalyticsSystem> specificSystem = {});
    static void SendOrQueueCustomEvent(const std::string& eventId, const AnalyticsData& eventData = {},
                                       Handle<IAnalyticsSystem> specificSystem = {});

    /// To the first system of that class, if there is one.
    template <class T>
    static void CustomEvent(const std::string& eventId, const AnalyticsData& eventData = {})
    {
        if (const Handle<T> system = GetAnalyticsSystem<T>(); system || !_instance)
            CustomEvent(eventId, eventData, system);
    }

    template <class T>
    static Handle<T> GetAnalyticsSystem()
    {
        if (_instance)
            for (const Handle<IAnalyticsSystem>& system : _instance->_activeSystems)
                if (const Handle<T> found = system.As<T>())
                    return found;
        return nullptr;
    }

    /// None removes the key. Needs no facade.
    static void SetGlobalData(const std::string& key, const AnalyticsValue& value);

    /// Throws `std::bad_variant_access` for a value of another type.
    template <class T>
    static std::optional<T> GetEventParamValue(const AnalyticsData& eventParams, const std::string& paramName,
                                               T defaultValue)
    {
        const AnalyticsValue* value = eventParams.Find(paramName);
        if (!value)
            return defaultValue;
        return IsNone(*value) ? std::nullopt : std::optional(std::get<T>(*value));
    }

    /// None removes the key. True when `dict` changed.
    static bool SetDictData(AnalyticsData& dict, const std::string& key, const AnalyticsValue& value);
    static void AppendDictData(AnalyticsData& dict, const AnalyticsData& appendDict);

    static void DebugLog(Log::Kind logType, const std::string& message) { Log::Write(logType, message); }
    static void DebugLogEvent(const std::string& /*eventId*/, const AnalyticsData& /*eventData*/) {}

    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

private:
    struct QueuedCustomEventData {
        std::string _eventId;
        AnalyticsData _eventData;
        Handle<IAnalyticsSystem> _specificSystem;
    };

    void Created() override;

    void Init(Callback<> onComplete);
    void FindMainEventSystems();
    void HandOverGlobalData(IAnalyticsSystem& system) const;
    void SetUserConsent();
    void FanOut(const std::string& eventId, const AnalyticsData& eventData, Handle<IAnalyticsSystem> specificSystem);

    inline static Handle<AnalyticsFacade> _instance;
    inline static std::deque<QueuedCustomEventData> _sCustomEventQueue;
    inline static AnalyticsData _sGlobalData;

    std::vector<Handle<SceneObject>> _mainEventSystems;
    bool _disableAnalytics = DISABLE_ANALYTICS_DEFAULT;
    float _queuedEventSpacingSecs = 0;

    std::vector<Handle<IAnalyticsSystem>> _mainEventSystemsInt;
    std::vector<Handle<IAnalyticsSystem>> _activeSystems;
    JobCounter _initJobs;
    bool _isInitialized = false;
    bool _isSendingQueuedEvents = false;
    float _queuedEventTimer = 0;
};

} // namespace BrellowEngine
