#pragma once

#include "game/park/areas/rides/AreaAttraction.h"

namespace Platform {
class Animator;
}

namespace Velmor {

/// A ride that loads, waits a moment, runs and unloads, over and over. It stands until its first rider boards.
class AttractionSimulator : public AttractionBase {
public:
    enum class EState { LOADING, WAIT_TO_START, RUNNING, UNLOADING };

    static void Describe(Type<AttractionSimulator>& type);

    /// Raised with the number of riders as any ride begins to unload. The campaign goal counts them.
    inline static Event<int> _OnCharactersExitSimulator;

    void OnCharacterFinishQueuing(Handle<Character> visitor) override;
    void AddRider();
    void SwitchState(EState state);
    void ResetRide();

    EState _pState() const { return _state; }
    Handle<SceneObject> _pRidePoint() const { return _ridePoint; }

private:
    void Created() override;
    void Tick() override;

    void SwitchAfter(float seconds, EState next);

    float _rideTime = 0;
    /// Counts from the first rider's boarding.
    float _loadTime = 0;
    int _maxRiders = 0;
    Handle<SceneObject> _ridePoint;
    Handle<Animator> _animator;

    EState _state = EState::LOADING;
    float _timer = 0;
    int _numRiders = 0;
};

} // namespace Velmor
