/*
 * Drives a ride through four states with one timer, which restarts at every switch. Boarding
 * visitors raise the rider count, and the state decides whether the area lets the next one in.
 * Unloading reports the count, clears it and leads back to loading.
 */
#include "game/park/areas/rides/AttractionSimulator.h"

#include "game/GlobalDefines.h"
#include "game/park/hub/ParkManager.h"
#include "platform/animation/Animator.h"

namespace Velmor {
namespace {

constexpr float LOAD_DELAY = 1;
constexpr float OFFLOAD_DELAY = 3;

} // namespace

void AttractionSimulator::Describe(Type<AttractionSimulator>& type)
{
    type.Field("_rideTime", &AttractionSimulator::_rideTime);
    type.Field("_loadTime", &AttractionSimulator::_loadTime);
    type.Field("_maxRiders", &AttractionSimulator::_maxRiders);
    type.Field("_ridePoint", &AttractionSimulator::_ridePoint);
    type.Field("_animator", &AttractionSimulator::_animator);
}

void AttractionSimulator::Created()
{
    // The base finds the area first; without it the switch below could not open the entrance.
    AttractionBase::Created();
    ParkManager::_OnParkOpen.Add(this, &AttractionSimulator::ResetRide);
    SwitchState(EState::LOADING);
}

void AttractionSimulator::Tick()
{
    switch (_state) {
    case EState::LOADING:
        // An empty ride never advances the timer, so the load time starts with the first rider. A
        // full one has a limit of 0 and leaves on this tick.
        if (_numRiders > 0)
            SwitchAfter(_numRiders >= _maxRiders ? 0 : _loadTime, EState::WAIT_TO_START);
        return;
    case EState::WAIT_TO_START: return SwitchAfter(LOAD_DELAY, EState::RUNNING);
    case EState::RUNNING: return SwitchAfter(_rideTime, EState::UNLOADING);
    case EState::UNLOADING: return SwitchAfter(OFFLOAD_DELAY, EState::LOADING);
    }
}

void AttractionSimulator::SwitchAfter(float seconds, EState next)
{
    _timer += Clock::DeltaTime();
    if (_timer >= seconds)
        SwitchState(next);
}

void AttractionSimulator::SwitchState(EState state)
{
    _state = state;
    _timer = 0;
    if (_areaAttraction)
        _areaAttraction->_pCanEnter(state == EState::LOADING);

    if (state == EState::RUNNING && _animator)
        _animator->SetBool(GlobalDefines::ANIM_IS_RUNNING, true);
    if (state == EState::UNLOADING) {
        // The count has to be reported before ResetRide sets it to 0.
        _OnCharactersExitSimulator.Raise(_numRiders);
        ResetRide();
    }
}

void AttractionSimulator::OnCharacterFinishQueuing(Handle<Character> visitor)
{
    AttractionBase::OnCharacterFinishQueuing(visitor);
    AddRider();
}

void AttractionSimulator::AddRider()
{
    // The last place closes the entrance at once instead of on the next tick. With a maximum of 4,
    // the fourth rider does it.
    if (++_numRiders >= _maxRiders)
        SwitchState(EState::WAIT_TO_START);
}

void AttractionSimulator::ResetRide()
{
    // State and timer stay as they are, since this also runs when the park opens.
    if (_animator)
        _animator->SetBool(GlobalDefines::ANIM_IS_RUNNING, false);
    _numRiders = 0;
}

} // namespace Velmor
