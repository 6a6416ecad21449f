/*
 * Adds up frame time for all living timers, each split into a part held in save data and a part
 * gathered in memory since the last save. StaticInit hooks the app-open and save events and
 * creates the Updater, whose Tick drives StaticUpdate. Timers enter _timers in their constructor
 * and leave it in their destructor, so the raw pointers there stay valid.
 */
#include "engine/lifecycle/time/SafeTimer.h"

#include "engine/core/Utils.h"
#include "engine/lifecycle/app/AppOpenCloseEvents.h"

namespace BrellowEngine {
namespace {

constexpr std::string_view SAVE_GROUP = "SAFETIMER";

} // namespace

void SafeTimer::Updater::Created()
{
    // Two working updaters would count each frame twice, so the later one goes and Tick checks for
    // the holder as well.
    if (_instance) {
        Log::Error("[SafeTimer] Updater: Singleton instance already exists");
        Destroy(this);
        return;
    }
    _instance = this;
    Owner().KeepAcrossScenes();
}

void SafeTimer::Updater::Tick()
{
    if (_instance == this)
        StaticUpdate(Clock::UnscaledDeltaTime());
}

void SafeTimer::StaticInit()
{
    AppOpenCloseEvents::_pOnAppOpen.Add(&SafeTimer::OnAppOpen);
    SaveDataFacade::_pOnSave.Add(&SafeTimer::SaveTimers);
    SceneObject::Create("SafeTimersUpdater")->AddComponent<Updater>();
}

// One id gives two save keys, the plain one for the time and one ending in _PAUSED for the flag.
SafeTimer::SafeTimer(std::string_view timerID, bool paused, bool pauseForPopups)
    : _pauseForPopups(pauseForPopups),
      _savedTime(Utils::MakeSafeIDStr(timerID), SaveDataFacade::GetFloat, SaveDataFacade::SetFloat, 0.0f, SAVE_GROUP),
      _isPaused(Utils::MakeSafeIDStr(timerID) + "_PAUSED", SaveDataFacade::GetBool, SaveDataFacade::SetBool, paused,
                SAVE_GROUP)
{
    _timers.push_back(this);
}

SafeTimer::~SafeTimer()
{
    std::erase(_timers, this);
}

TimeSpan SafeTimer::_pTimeSpan() const
{
    // For example, 1.2346 s becomes 1234.6 and then 1235 ms.
    return TimeSpan::FromMilliseconds(std::round(_pTimeSecs() * 1000.0));
}

void SafeTimer::Reset(bool andPause)
{
    ResetTime();
    _isPaused._pValue(andPause);
}

void SafeTimer::OnAppOpen()
{
    _wasAppJustResumed = true;
    // The ad's own length: the stored close time may still stand for an earlier absence.
    if (AppOpenCloseEvents::_pClosedForPopup())
        CheckAddClosedForPopupTime(static_cast<float>(AppOpenCloseEvents::_pLastAbsence().value().TotalSeconds()));
}

void SafeTimer::SaveTimers()
{
    for (SafeTimer* timer : _timers)
        timer->SaveTime();
}

void SafeTimer::CheckAddClosedForPopupTime(float closedForPopupTime)
{
    // The clock may have been set back meanwhile.
    if (closedForPopupTime <= 0)
        return;
    for (SafeTimer* timer : _timers) {
        // A timer that pauses for popups leaves the ad's time out, and a paused one gains nothing
        // in any case.
        if (!timer->_pauseForPopups && timer->_pIsRunning())
            timer->AddTime(closedForPopupTime);
    }
}

void SafeTimer::StaticUpdate(float dt)
{
    // The first frame after an open spans the time spent away.
    if (!std::exchange(_wasAppJustResumed, false))
        IncrementTimers(dt);
}

void SafeTimer::IncrementTimers(float dt)
{
    for (SafeTimer* timer : _timers) {
        if (timer->_pIsRunning())
            timer->AddTime(dt);
    }
}

void SafeTimer::ResetTime()
{
    // Both parts must go, since _pTimeSecs is their sum.
    _savedTime._pValue(0);
    _timeSinceSave = 0;
}

void SafeTimer::SaveTime()
{
    // The sum has to be stored before the unsaved part is cleared. With 100 s saved and 5 s since,
    // 105 is stored and the total reads the same before and after.
    _savedTime._pValue(_pTimeSecs());
    _timeSinceSave = 0;
}

} // namespace BrellowEngine
