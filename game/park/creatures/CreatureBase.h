#pragma once

#include "game/Prelude.h"

namespace Velmor {

class Area;

/// An animal of a tank or an enclosure, which moves by itself. Outside an area it does nothing.
class CreatureBase : public Component {
public:
    enum class EState { INIT, ROAM_AREA, FOLLOW_CONNECTION, MOVE_TO_RANDOM_POSITION, WAIT, FEED };

    /// Where the creatures gather at a feeding, and how widely they spread.
    struct FeedSpot {
        Vec3 position;
        float range = 0;
    };

    static void Describe(Type<CreatureBase>& type);

    /// The player has just bought it.
    virtual void Spawn(Handle<Area> /*area*/, bool /*overrideCamera*/, Callback<> /*onComplete*/) {}
    /// FEED needs its spot.
    virtual void SwitchState(EState state, std::optional<FeedSpot> feedSpot = {});
    virtual void ReturnToPreviousState() { SwitchState(_previousState); }
    void DropInTank(float duration);

    EState _pState() const { return _state; }

protected:
    static constexpr float DROP_DURATION = 2.5f;

    void Created() override;

    float _speedMin = 0;
    float _speedMax = 0;
    float _turnVelocity = 0;

    Handle<Area> _area;
    EState _state = EState::INIT;
    EState _previousState = EState::INIT;
    float _currentSpeed = 0;

private:
    Routine SplashRoutine(Vec3 position);

    bool _splashPfxOnSpawn = true;
    /// In the world.
    float _splashPosY = 0;
    /// Where a drop ends, above the area's origin. With 0 it ends at the creature's own height.
    float _spawnOffsetY = 0;
};

} // namespace Velmor
