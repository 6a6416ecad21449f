#pragma once

#include "game/park/creatures/CreatureBase.h"

namespace Velmor {

class RoamArea;
class RoamConnection;
class RoamManager;

/// Swims in bursts about a roam area of its tank, and now and then along a connection to another.
class Fish : public CreatureBase {
public:
    static void Describe(Type<Fish>& type);

    void Spawn(Handle<Area> area, bool overrideCamera, Callback<> onComplete) override;
    void SwitchState(EState state, std::optional<FeedSpot> feedSpot = {}) override;

    Handle<RoamArea> _pRoamArea() const { return _roamArea; }

private:
    void Tick() override;

    void Initialise();
    void PickNewTarget();
    void BeginConnection();
    void BeginFeeding(FeedSpot spot);
    void Roam();
    void FollowConnection();
    void Feed();

    /// The speed that it loses each second of a glide.
    float _inertia = 0.5f;

    Handle<RoamManager> _roamManager;
    Handle<RoamArea> _roamArea;
    Handle<RoamConnection> _roamConnection;
    bool _isReverseDirection = false;
    int _currentConnectionNodeIndex = 0;
    Vec3 _targetPosition;
    float _maxSpeed = 0;
    float _roamTimer = 0;
    float _changeAreaTimer = 0;
    /// Borrowed from the pool while it feeds.
    Handle<SceneObject> _bubbles;
};

} // namespace Velmor
