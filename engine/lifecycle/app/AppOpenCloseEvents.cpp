#include "engine/lifecycle/app/AppOpenCloseEvents.h"

#include "engine/lifecycle/LifecycleHooks.h"
#include "engine/lifecycle/prefs/PlayerPrefsValue.h"
#include "engine/lifecycle/time/InternetTime.h"
#include "engine/savedata/SaveDataFacade.h"

namespace BrellowEngine {
namespace {

PlayerPrefsValue<DateTime> _appClosedTime{"AOCE_ACT", PlayerPrefsUtils::GetDateTime, PlayerPrefsUtils::SetDateTime,
                                          AppOpenCloseEvents::INVALID_APP_CLOSED_TIME};
// Written in each save round, which flushes the store at its end: a flush of its own would land in the middle of the
// round, and a kill after it would leave half of that save.
PlayerPrefsValue<float> _savedAppOpenLength{"AOCE_SAOL", Store::GetFloat, Store::SetFloat, 0.0f};

bool IsClosedTimeStillNeeded()
{
    return LifecycleHooks::hasGameHandledFirstOpen && !LifecycleHooks::hasGameHandledFirstOpen();
}

} // namespace

void AppOpenCloseEvents::EnsureInstance()
{
    if (!_instance)
        SceneObject::Create("AppOpenCloseEvents")->AddComponent<AppOpenCloseEvents>();
}

bool AppOpenCloseEvents::_pIsShowingFullScreenAd()
{
    return LifecycleHooks::isShowingFullScreenAd && LifecycleHooks::isShowingFullScreenAd();
}

bool AppOpenCloseEvents::_pHasAppClosedTime()
{
    return _appClosedTime._pValue() != INVALID_APP_CLOSED_TIME;
}

TimeSpan AppOpenCloseEvents::_pAppClosedTimeSpan()
{
    return InternetTime::_pFallbackNow() - _appClosedTime._pValue();
}

float AppOpenCloseEvents::_pSavedAppOpenLength()
{
    return _savedAppOpenLength._pValue();
}

std::optional<TimeSpan> AppOpenCloseEvents::_pLastAbsence()
{
    if (_closedTimeThisRun)
        return InternetTime::_pFallbackNow() - *_closedTimeThisRun;
    if (_pHasAppClosedTime())
        return _pAppClosedTimeSpan();
    return std::nullopt;
}

void AppOpenCloseEvents::_pSavedAppOpenLength(float seconds)
{
    _savedAppOpenLength._pValue(seconds);
}

void AppOpenCloseEvents::Created()
{
    if (_instance) {
        Log::Error("[AppOpenCloseEvents] Singleton instance already exists");
        Destroy(this);
        return;
    }
    _instance = this;
    Owner().KeepAcrossScenes();
    SaveDataFacade::_pOnSave.Add(this, [] { OnSave(); });
}

void AppOpenCloseEvents::Started()
{
    if (_instance == this)
        OnAppOpened(false);
}

void AppOpenCloseEvents::Tick()
{
    if (_instance == this)
        UpdateAppOpenLength(Clock::UnscaledDeltaTime());
}

void AppOpenCloseEvents::AppQuitting()
{
    if (_instance == this)
        OnAppClosed(false);
}

void AppOpenCloseEvents::Destroyed()
{
    if (_instance != this)
        return;
    _instance = {};
    OnAppClosed(false);
}

void AppOpenCloseEvents::OnVisibilityChanged(bool isVisible)
{
    if (_instance != this)
        return;
    if (isVisible)
        OnAppOpened(true);
    else
        OnAppClosed(true);
}

void AppOpenCloseEvents::OnAppOpened(bool checkPopup)
{
    if (_hasHandledAppOpen)
        return;

    _wasJustResumed = true;
    _openPeriodLength = 0;
    _isClosedForPopup = checkPopup && _isClosedForPopup;
    _pOnAppOpen.Raise();
    _isClosedForPopup = false;
    _hasHandledAppOpen = true;
    _hasHandledAppClose = false;
}

void AppOpenCloseEvents::OnAppClosed(bool checkPopup)
{
    if (_hasHandledAppClose)
        return;

    _isClosedForPopup = checkPopup && CheckClosingForPopup();
    _closedTimeThisRun = InternetTime::_pFallbackNow();
    if (!IsClosedTimeStillNeeded())
        _appClosedTime._pValue(*_closedTimeThisRun);
    _pOnAppClose.Raise();
    _hasHandledAppClose = true;
    _hasHandledAppOpen = false;
}

void AppOpenCloseEvents::UpdateAppOpenLength(float seconds)
{
    // The first frame after an open spans the time spent away.
    if (std::exchange(_wasJustResumed, false))
        return;
    _appOpenLengthSinceSave += seconds;
    _openPeriodLength += seconds;
}

void AppOpenCloseEvents::OnSave()
{
    _pSavedAppOpenLength(_pAppOpenLength());
    _appOpenLengthSinceSave = 0;
    // What this save holds was earned up to now, so a game killed after it is away only from now on: its next start
    // must not pay again for the absence that this run has paid for already.
    if (_hasHandledAppOpen && !IsClosedTimeStillNeeded())
        _appClosedTime._pValue(InternetTime::_pFallbackNow());
}

} // namespace BrellowEngine
