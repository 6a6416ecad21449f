#pragma once

#include "game/park/creatures/CreatureBase.h"

namespace Platform {
class Animator;
class NavAgent;
} // namespace Platform

namespace Velmor {

/// Walks about its enclosure's navigation mesh, rests, and now and then does a trick.
class Animal : public CreatureBase {
public:
    static void Describe(Type<Animal>& type);

    void Spawn(Handle<Area> area, bool overrideCamera, Callback<> onComplete) override;
    void SwitchState(EState state, std::optional<FeedSpot> feedSpot = {}) override;

private:
    void Tick() override;

    void UpdateAnimator();
    void SetNextPerformTime();
    void GoTo(Vec3 centre, float spread);
    Routine GoToWhenOnMesh(Vec3 position);

    float _roamRadius = 5;
    Handle<NavAgent> _agent;
    Handle<Animator> _animator;

    Routine _goTo;
    float _waitTime = 0;
    float _performAnimationTimer = 0;
};

} // namespace Velmor
