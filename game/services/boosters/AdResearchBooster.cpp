/*
 * Shortens a running dive when the boost starts and lengthens what is left of it when the boost
 * ends, using a saved flag for each park. Tick polls the remaining time about once a second, and
 * CheckEnded turns a fall to zero into a call of OnBoosterEnded. If the research is not loaded by
 * then, the end stays pending and Tick retries it each frame.
 */
#include "game/services/boosters/AdResearchBooster.h"

#include "engine/lifecycle/time/TimedEventController.h"
#include "engine/savedata/SaveDataFacade.h"
#include "game/park/hub/GameController.h"
#include "game/progression/research/ResearchManager.h"

namespace Velmor {
namespace {

std::string HalvedDiveKey()
{
    return "ARB_HD_" + EnumName(GameController::_pCurrentPark());
}

const ResearchManager* LoadedResearch()
{
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    return research && research->_pIsInitialised() ? research.Get() : nullptr;
}

/// 0 when no dive is under way.
double SecondsLeft(const ResearchManager* research)
{
    if (!research || !TimedEventController::IsEventActive(research))
        return 0;
    return TimedEventController::GetRemaingEventTime(research).TotalSeconds();
}

} // namespace

void AdResearchBooster::MarkDiveHalved(bool isHalved)
{
    if (isHalved)
        SaveDataFacade::SetBool(HalvedDiveKey(), true);
    else
        SaveDataFacade::DeleteKey(HalvedDiveKey());
}

void AdResearchBooster::Created()
{
    BecomeInstance(_instance);
}

void AdResearchBooster::Tick()
{
    AdBooster::Tick();
    if (_isEndWaiting)
        OnBoosterEnded();
    _updateTimer += Clock::DeltaTime();
    if (_updateTimer > UPDATE_FREQ) {
        _updateTimer = 0;
        CheckEnded();
    }
}

void AdResearchBooster::CheckEnded()
{
    const int64_t ticks = _pRemaingTime().Ticks();
    // The exchange stores the new reading while testing the old one, so readings of 5, 0 and 0 end
    // the boost once, at the first 0.
    if (std::exchange(_previousTicks, ticks) > 0 && ticks == 0) {
        OnBoosterEnded();
        SaveData();
    }
}

void AdResearchBooster::AddTime()
{
    // Settles an end that the poll has not seen yet; once the remaining time is above zero again,
    // it would go unnoticed.
    CheckEnded();
    AdBooster::AddTime();
    _previousTicks = _pRemaingTime().Ticks();
}

void AdResearchBooster::OnBoosterStarted()
{
    const ResearchManager* research = LoadedResearch();
    if (const double seconds = SecondsLeft(research); seconds > 0) {
        // With 600 seconds left, 300 are deducted; if 100 remain when the boost ends, 100 are
        // added, making 200.
        TimedEventController::DeductFromEventTime(research, seconds / 2);
        MarkDiveHalved(true);
    }
}

void AdResearchBooster::OnBoosterEnded()
{
    const ResearchManager* research = LoadedResearch();
    _isEndWaiting = !research;
    if (!research || !SaveDataFacade::GetBool(HalvedDiveKey()))
        return;
    // Cleared even if the dive is already over, so that the flag does not carry over to a later
    // dive.
    MarkDiveHalved(false);
    if (const double seconds = SecondsLeft(research); seconds > 0)
        TimedEventController::AddToEventTime(research, seconds);
}

} // namespace Velmor
