#pragma once

#include "game/park/visitors/behaviours/BehaviourBase.h"

namespace Velmor {

class AreaWalkThrough;

/// Walks to somewhere near an area's door, where the area takes over.
class BehaviourWalkToArea : public BehaviourBase {
public:
    BehaviourWalkToArea() : BehaviourBase(EBehaviour::WALK_TO_AREA) {}

    void OnStart(Handle<Character> character, const BehaviourParameters& parameters) override;
};

/// Runs to the area of a show, and keeps that pace until the next walk to an area.
class BehaviourRunToEvent : public BehaviourBase {
public:
    BehaviourRunToEvent() : BehaviourBase(EBehaviour::RUN_TO_EVENT) {}

    void OnStart(Handle<Character> character, const BehaviourParameters& parameters) override;
};

class BehaviourExitPark : public BehaviourBase {
public:
    BehaviourExitPark() : BehaviourBase(EBehaviour::EXIT_PARK) {}

    void OnStart(Handle<Character> character, const BehaviourParameters& parameters) override;
};

/// Wanders from one random point to the next, until the visitor goes back to its pool.
class BehaviourRoamPark : public BehaviourBase {
public:
    BehaviourRoamPark() : BehaviourBase(EBehaviour::ROAM_PARK) {}

    void OnStart(Handle<Character> character, const BehaviourParameters& parameters) override;
};

/// Strolls through a tank, off the navigation mesh, and stops at each node of its path to look around.
class BehaviourWalkThrough : public BehaviourBase {
public:
    BehaviourWalkThrough() : BehaviourBase(EBehaviour::WALK_THROUGH) {}

    void OnStart(Handle<Character> character, const BehaviourParameters& parameters) override;
    void OnUpdate() override;
    void OnEndBehaviour() override;
    void OnCharacterReachedDestination() override;

private:
    void HeadForNode();
    void LookAround();

    Handle<AreaWalkThrough> _walkThroughTank;
    /// The nodes that are still ahead. They belong to the tank.
    std::span<const Vec3> _path;
    Quat _nodeFacing;
    Quat _randomLook;
    float _waitTimer = 0;
    bool _isOnPath = false;
};

} // namespace Velmor
