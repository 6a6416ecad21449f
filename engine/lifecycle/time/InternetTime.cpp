/*
 * Reads the Date header of a web reply, pairs it with a device time, and from then on answers with
 * that server time plus the device time passed since. Init starts the first request, at a moment
 * chosen by _initType; later ones are asked for by a timer or a resume and begin in Tick. A failed
 * request leaves the earlier pair in use. The static getters go through the one _instance that
 * Created sets.
 */
#include "engine/lifecycle/time/InternetTime.h"

#include "platform/base/Text.h"
#include "platform/net/HttpRequest.h"

namespace BrellowEngine {
namespace {

constexpr std::string_view LOG_TAG = "[InternetTime] ";

DateTime NoValidTime()
{
    Log::Error("{}GetNow: No valid time data", LOG_TAG);
    return DateTime::Min();
}

} // namespace

void InternetTime::Describe(Type<InternetTime>& type)
{
    type.Field("_initType", &InternetTime::_initType);
    type.Field("_serverUrl", &InternetTime::_serverUrl);
    type.Field("_useDeviceTime", &InternetTime::_useDeviceTime);
    type.Field("_serverTimeSyncPeriodSecs", &InternetTime::_serverTimeSyncPeriodSecs);
    type.Field("_initWaitTimeout", &InternetTime::_initWaitTimeout);
}

DateTime InternetTime::_pFallbackNow()
{
    if (_instance)
        return _instance->GetNow(true);
    Log::Warning("{}No InternetTime instance", LOG_TAG);
    return _pDeviceNow();
}

DateTime InternetTime::_pInternetNow()
{
    return _instance ? _instance->GetNow(false) : NoValidTime();
}

bool InternetTime::_pHasInternetTime()
{
    // Device time counts as valid here because GetNow returns it before it looks at the cache.
    return _instance && (_instance->_hasValidCachedTimeData || _instance->_useDeviceTime);
}

void InternetTime::OnStartInitialising()
{
    _initStartTime = Clock::RealTime();
    _initState = InitialisationState::INITIALISING;
    // The job ends with the first request even if that fails, since GetInternetTime calls
    // onComplete either way. With the other types there is nothing to wait for.
    if (_initType == EInitializeType::INIT_FACADE)
        Init([this] { _initState = InitialisationState::FINISHED; });
    else
        _initState = InitialisationState::FINISHED;
}

InitialisationState InternetTime::OnUpdateInitialising()
{
    const bool hasTimedOut = _initWaitTimeout > 0 && Clock::RealTime() - _initStartTime > _initWaitTimeout;
    // This ends the wait, not the request: a late reply still fills the cache.
    if (hasTimedOut && _initState != InitialisationState::FINISHED) {
        Log::Warning("{}Initialization timed out after {} seconds", LOG_TAG, Text::From(_initWaitTimeout));
        _initState = InitialisationState::FINISHED;
    }
    return _initState;
}

void InternetTime::Created()
{
    _instance = this;
    Owner().KeepAcrossScenes();
    if (_initType == EInitializeType::AWAKE)
        Init();
}

void InternetTime::Started()
{
    if (_initType == EInitializeType::START)
        Init();
}

void InternetTime::Tick()
{
    if (_isInitialised)
        UpdateServerTimeSync(Clock::UnscaledDeltaTime());
}

void InternetTime::AppPaused(bool paused)
{
    // An unpause with no pause before it asks for nothing. The request itself waits for the next
    // Tick.
    if (paused)
        _wasPaused = true;
    else if (_wasPaused && _isInitialised)
        RequestServerTimeSync();
}

void InternetTime::Init(Callback<> onComplete)
{
    StartRoutine(GetInternetTime([this, onComplete] {
        _isInitialised = true;
        onComplete();
    }));
}

Routine InternetTime::GetInternetTime(Callback<> onComplete)
{
    const DateTime requestTime = _pDeviceNow();
    HttpRequest request({.url = _serverUrl});
    co_await request;

    if (request.Failed()) {
        Log::Warning("{}GetInternetTime: Error: {}", LOG_TAG, request.Error());
    } else if (const auto serverTime = DateTime::ParseHttp(request.Header("date").value_or(""))) {
        const TimeSpan roundTrip = _pDeviceNow() - requestTime;
        _cachedServerTime = serverTime->ToLocal();
        // The server is taken to have stamped its reply halfway through the round trip. Sent at
        // 10:00:00 and answered at 10:00:04, the server time is paired with 10:00:02.
        _cachedDeviceTime = requestTime + TimeSpan(roundTrip.Ticks() >> 1);
        _hasValidCachedTimeData = true;
    } else {
        Log::Warning("{}GetInternetTime: Error: The reply has no valid Date header", LOG_TAG);
    }

    // Runs after a failure too, so a set period keeps trying. With a period of 0 the timer stays
    // at 0 and does not fire.
    ScheduleServerTimeSync();
    onComplete();
}

void InternetTime::UpdateServerTimeSync(float dt)
{
    if (_serverTimeSyncTimer > 0) {
        // Clamping to 0 makes the timer fire once; it stays idle until the request it led to has
        // ended and set it again.
        _serverTimeSyncTimer = std::max(_serverTimeSyncTimer - dt, 0.0f);
        if (_serverTimeSyncTimer == 0)
            RequestServerTimeSync();
    }
    // Taking the flag down here merges several wishes within a frame, such as a resume and a
    // run-out timer, into one request.
    if (std::exchange(_wantServerTimeSync, false))
        StartRoutine(GetInternetTime({}));
}

DateTime InternetTime::GetNow(bool fallback) const
{
    if (_useDeviceTime)
        return _pDeviceNow();
    // A steady error of the device clock cancels out: with server 12:00 paired with device 11:50,
    // a device time of 11:55 gives 12:05.
    if (_hasValidCachedTimeData)
        return _cachedServerTime + (_pDeviceNow() - _cachedDeviceTime);
    return fallback ? _pDeviceNow() : NoValidTime();
}

} // namespace BrellowEngine
