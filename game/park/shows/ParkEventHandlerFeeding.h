#pragma once

#include "game/park/shows/ParkEventHandlerBase.h"

namespace Platform {
class Animator;
class ParticleSystem;
class Path;
} // namespace Platform

namespace Velmor {

/// A feeding: a keeper appears and the area's creatures gather at the feed point. Subclasses give the keeper's route.
class ParkEventHandlerFeeding : public ParkEventHandlerBase {
public:
    static void Describe(Type<ParkEventHandlerFeeding>& type);

    /// The keeper's throw calls this.
    void PlayFeedingPfx();

protected:
    void Created() override;
    void BeginSequence() override;
    void EndSequence() override;

    /// What the keeper does, from appearing until the show ends. It runs only with a path and an animator.
    virtual Routine KeeperRoutine() { return {}; }

    Routine WalkToTank();
    Routine MoveCharacter(Handle<Path> path, float maxSpeed, float startPathPos, float endPathPos);
    void SetCharacterPosition(const Path& path, float distanceAlongPath, bool isFlippedRotation = false);
    /// Throws food for as long as the feeding lasts.
    Routine BeginFeeding();
    void PlayDustPfx();

    Handle<SceneObject> _character;
    Handle<Animator> _characterAnimator;
    Handle<ParticleSystem> _feedingPfx;
    bool _isFeedingTime = false;

private:
    Routine HideKeeper();

    Handle<Path> _characterPath;
    float _characterMoveSpeed = 0;
    float _characterAcceleration = 0;
    Handle<ParticleSystem> _dustPfx;
    Handle<SceneObject> _creaturefeedPoint;
    float _creaturefeedPointRange = 0;

    Vec3 _originalCharacterScale{1, 1, 1};
};

/// The keeper feeds from the ground.
class ParkEventHandlerFeedingGround : public ParkEventHandlerFeeding {
    Routine KeeperRoutine() override;
};

/// The keeper jumps up a ladder, and feeds from the end of a platform.
class ParkEventHandlerFeedingPlatform : public ParkEventHandlerFeeding {
public:
    static void Describe(Type<ParkEventHandlerFeedingPlatform>& type);

private:
    Routine KeeperRoutine() override;
    Routine ClimbLadder();
    Routine WalkToFeedingPoint();

    Handle<SceneObject> _ladderTopPoint;
    Handle<SceneObject> _feedingPoint;
};

/// The keeper swims through the tank.
class ParkEventHandlerFeedingWalkThrough : public ParkEventHandlerFeeding {
public:
    static void Describe(Type<ParkEventHandlerFeedingWalkThrough>& type);

private:
    Routine KeeperRoutine() override;
    void SetSwimming(bool isSwimming);

    Handle<Path> _swimmingPath;
    Handle<SceneObject> _blobShadow;
    float _swimSpeed = 0;
    Handle<ParticleSystem> _bubblePfx;
};

} // namespace Velmor
