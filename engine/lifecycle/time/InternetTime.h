#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "engine/lifecycle/EInitializeType.h"

namespace BrellowEngine {

/// The clock for every date that is stored and later compared with the present. It gives a web server's time at its
/// last reply plus the device time that has passed since, and the device's own time until then. All dates are local.
class InternetTime : public Component, public InitialisationProxy::ITarget {
public:
    static void Describe(Type<InternetTime>& type);

    static DateTime _pFallbackNow();
    static DateTime _pFallbackToday() { return _pFallbackNow().Date(); }
    /// Without `_pHasInternetTime` these log an error and give the minimum date.
    static DateTime _pInternetNow();
    static DateTime _pInternetToday() { return _pInternetNow().Date(); }
    static bool _pHasInternetTime();
    static DateTime _pDeviceNow() { return Clock::Now(); }
    static DateTime _pDeviceToday() { return _pDeviceNow().Date(); }

    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

    EInitializeType _initType = EInitializeType::AWAKE;
    /// Any always-available page whose reply has a Date header.
    std::string _serverUrl;
    bool _useDeviceTime = false;
    /// With 0, only a resume asks the server again.
    float _serverTimeSyncPeriodSecs = 0;
    /// How long the start-up job waits for the first reply; 0 is no limit.
    float _initWaitTimeout = 0;

private:
    void Created() override;
    void Started() override;
    void Tick() override;
    void AppPaused(bool paused) override;

    void Init(Callback<> onComplete = {});
    Routine GetInternetTime(Callback<> onComplete);
    void RequestServerTimeSync() { _wantServerTimeSync = true; }
    void ScheduleServerTimeSync() { _serverTimeSyncTimer = _serverTimeSyncPeriodSecs; }
    void UpdateServerTimeSync(float dt);
    DateTime GetNow(bool fallback) const;

    inline static Handle<InternetTime> _instance;

    bool _isInitialised = false;
    float _serverTimeSyncTimer = 0;
    bool _wantServerTimeSync = false;
    bool _hasValidCachedTimeData = false;
    DateTime _cachedDeviceTime;
    DateTime _cachedServerTime;
    bool _wasPaused = false;
    double _initStartTime = 0;
};

} // namespace BrellowEngine
