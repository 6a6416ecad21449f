#include "services/analytics/AnalyticsFacade.h"

#include "engine/lifecycle/user/UserTrackingFacade.h"

namespace BrellowEngine {
namespace {

std::optional<bool> UserConsent()
{
    return UserConsentStateExtensions::ToBool(UserTrackingFacade::_pUserConsent());
}

} // namespace

void AnalyticsFacade::Describe(Type<AnalyticsFacade>& type)
{
    type.Field("_mainEventSystems", &AnalyticsFacade::_mainEventSystems);
    type.Field("_disableAnalytics", &AnalyticsFacade::_disableAnalytics);
    type.Field("_queuedEventSpacingSecs", &AnalyticsFacade::_queuedEventSpacingSecs);
}

void AnalyticsFacade::Created()
{
    if (_instance) {
        Log::Error("{}Instance already exists", LOG_TAG);
        Destroy(&Owner());
        return;
    }
    _instance = this;
}

void AnalyticsFacade::OnStartInitialising()
{
    _isSendingQueuedEvents = false;
    _initState = InitialisationState::INITIALISING;
    Init({this, [this] {
              _isSendingQueuedEvents = !_sCustomEventQueue.empty();
              if (!_isSendingQueuedEvents)
                  _initState = InitialisationState::FINISHED;
          }});
}

InitialisationState AnalyticsFacade::OnUpdateInitialising()
{
    if (!_isSendingQueuedEvents)
        return _initState;

    if (_queuedEventTimer > 0)
        _queuedEventTimer -= Clock::DeltaTime();
    if (_queuedEventTimer <= 0 && !_sCustomEventQueue.empty()) {
        const QueuedCustomEventData event = std::move(_sCustomEventQueue.front());
        _sCustomEventQueue.pop_front();
        CustomEvent(event._eventId, event._eventData, event._specificSystem);
        _queuedEventTimer = _queuedEventSpacingSecs;
    }
    if (_sCustomEventQueue.empty())
        _initState = InitialisationState::FINISHED;
    return _initState;
}

void AnalyticsFacade::Init(Callback<> onComplete)
{
    if (_disableAnalytics)
        return onComplete();

    _activeSystems = GetComponentsInChildren<IAnalyticsSystem>();
    FindMainEventSystems();
    UserTrackingFacade::_OnUserConsentStateChanged.Add(this, &AnalyticsFacade::SetUserConsent);

    _initJobs.BeginJob({this, [this, onComplete] {
                            _isInitialized = true;
                            onComplete();
                        }});
    for (const Handle<IAnalyticsSystem>& system : _activeSystems) {
        _initJobs.BeginJob();
        if (!system->Initialise(UserConsent(), {this, [this] { _initJobs.EndJob(); }}))
            _initJobs.EndJob();
    }
    for (const Handle<IAnalyticsSystem>& system : _activeSystems)
        HandOverGlobalData(*system);
    _initJobs.EndJob();
}

void AnalyticsFacade::FindMainEventSystems()
{
    for (const Handle<SceneObject>& object : _mainEventSystems) {
        if (!object)
            continue;
        if (const Handle<IAnalyticsSystem> system = object->GetComponent<IAnalyticsSystem>())
            _mainEventSystemsInt.push_back(system);
        else
            Log::Error("{}FindMainEventSystems: No analytics system on '{}'", LOG_TAG, object->Name());
    }
}

void AnalyticsFacade::HandOverGlobalData(IAnalyticsSystem& system) const
{
    if (system._pGlobalDataHandling() == EGlobalDataHandling::SET_ALL) {
        system.SetAllGlobalData(_sGlobalData);
    } else if (system._pGlobalDataHandling() == EGlobalDataHandling::SET_ONE) {
        for (const auto& [key, value] : _sGlobalData)
            system.SetGlobalData(key, value);
    }
}

void AnalyticsFacade::SetUserConsent()
{
    for (const Handle<IAnalyticsSystem>& system : _activeSystems)
        if (system)
            system->SetUserConsent(UserConsent());
}

void AnalyticsFacade::SendOrQueueCustomEvent(const std::string& eventId, const AnalyticsData& eventData,
                                             Handle<IAnalyticsSystem> specificSystem)
{
    if (_pIsInitialized())
        CustomEvent(eventId, eventData, specificSystem);
    else if (!_pIsDisabled())
        _sCustomEventQueue.push_back({eventId, eventData, specificSystem});
}

void AnalyticsFacade::CustomEvent(const std::string& eventId, const AnalyticsData& eventData,
                                  Handle<IAnalyticsSystem> specificSystem)
{
    if (!_instance)
        return Log::Error("{}CustomEvent: No AnalyticsFacade instance", LOG_TAG);
    if (!_instance->_disableAnalytics)
        _instance->FanOut(eventId, eventData, specificSystem);
}

void AnalyticsFacade::FanOut(const std::string& eventId, const AnalyticsData& eventData,
                             Handle<IAnalyticsSystem> specificSystem)
{
    if (!_isInitialized)
        return Log::Error("{}CustomEvent: AnalyticsFacade is not initialized: {}", LOG_TAG, eventId);

    AnalyticsData eventAndGlobalData = eventData;
    AppendDictData(eventAndGlobalData, _sGlobalData);

    int failures = 0;
    for (const Handle<IAnalyticsSystem>& system : specificSystem ? std::vector{specificSystem} : _mainEventSystemsInt) {
        if (!system)
            continue;
        const EGlobalDataHandling handling = system->_pGlobalDataHandling();
        if (handling == EGlobalDataHandling::SET_ALL)
            system->SetAllGlobalData(_sGlobalData);
        if (!system->CustomEvent(eventId, handling == EGlobalDataHandling::NONE ? eventAndGlobalData : eventData))
            ++failures;
    }
    if (failures > 0)
        Log::Warning("{}{} analytics systems did not process the event: {}", LOG_TAG, failures, eventId);
}

void AnalyticsFacade::SetGlobalData(const std::string& key, const AnalyticsValue& value)
{
    if (!SetDictData(_sGlobalData, key, value) || !_instance)
        return;
    for (const Handle<IAnalyticsSystem>& system : _instance->_activeSystems)
        if (system && system->_pGlobalDataHandling() == EGlobalDataHandling::SET_ONE)
            system->SetGlobalData(key, value);
}

bool AnalyticsFacade::SetDictData(AnalyticsData& dict, const std::string& key, const AnalyticsValue& value)
{
    if (IsNone(value))
        return dict.erase(key) > 0;
    return std::exchange(dict[key], value) != value;
}

void AnalyticsFacade::AppendDictData(AnalyticsData& dict, const AnalyticsData& appendDict)
{
    for (const auto& [key, value] : appendDict)
        SetDictData(dict, key, value);
}

} // namespace BrellowEngine
