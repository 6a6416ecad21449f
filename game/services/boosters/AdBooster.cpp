/*
 * Stores a boost as the moment it ends and derives the time left from the clock. AddTime extends
 * and saves it, Tick drops it once over, and LoadData restores it after checking it against the
 * time left at the last save.
 */
#include "game/services/boosters/AdBooster.h"

#include "engine/savedata/SaveDataFacade.h"

namespace Velmor {

TimeSpan AdBooster::_pRemaingTime() const
{
    return std::max(_endTime - Clock::Now(), TimeSpan::Zero());
}

void AdBooster::AddTime()
{
    const DateTime now = Clock::Now();
    if (!IsRunning()) {
        // The hook runs before the end time is set, so IsRunning is still false inside it.
        OnBoosterStarted();
        _endTime = now;
    }
    // With 110 minutes left, a video gives 120, not 125.
    _endTime = std::min(_endTime.AddMinutes(TIME_INCREMENT), now.AddMinutes(MAX_TIME));
    SaveData();
}

void AdBooster::SaveData()
{
    SaveDataFacade::SetDateTime(_endTimeKey, _endTime);
    SaveDataFacade::SetLong(_remainingTimeKey, _pRemaingTime().Ticks());
}

void AdBooster::LoadData()
{
    _endTime = SaveDataFacade::GetDateTime(_endTimeKey, NO_END_TIME);
    const TimeSpan remainingAtSave(SaveDataFacade::GetLong(_remainingTimeKey));
    // More time left than at the last save: the clock has been set back.
    if (remainingAtSave < _pRemaingTime())
        _endTime = NO_END_TIME;
    if (IsRunning())
        return;

    // Time was left at the last save but none now, so the boost ended in between.
    if (remainingAtSave > TimeSpan::Zero())
        OnBoosterEnded();
    ForgetEndTime();
    SaveDataFacade::DeleteKey(_endTimeKey);
    SaveDataFacade::DeleteKey(_remainingTimeKey);
}

void AdBooster::Tick()
{
    if (!IsRunning())
        ForgetEndTime();
}

void AdBooster::AppPaused(bool)
{
    if (_isInstance)
        SaveData();
}

} // namespace Velmor
