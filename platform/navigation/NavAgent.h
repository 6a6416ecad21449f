#pragma once

#include "platform/base/Roster.h"
#include "platform/navigation/NavSurface.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Walks its object over the navigation mesh, facing the way it goes, right to the end of its path. Agents do not avoid
/// each other, and a path is never pending. One that is moved from outside waits until it is let go, then walks on
/// from there. Disabling it drops its path.
class NavAgent : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    ~NavAgent() override { ClearPath(); }

    /// Heads for the nearest point that it can reach. False when it is disabled, or there is no mesh for it.
    bool SetDestination(Vec3 destination);
    void ClearPath();
    bool HasPath() const { return static_cast<bool>(_place); }
    /// Along the path; 0 without one.
    float RemainingDistance() const { return _place ? _walkers[_place].remaining : 0; }
    /// Full speed towards the next corner; zero when it stands.
    Vec3 DesiredVelocity() const;
    /// Enabled, and walking or standing on ground of its areas.
    bool IsOnMesh() const;

    /// A stopped agent keeps its path.
    void SetStopped(bool stopped);

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    void SetAcceleration(float acceleration);
    /// Degrees a second.
    void SetAngularSpeed(float speed) { _angularSpeed = speed; }

    /// Holds from the next destination.
    int AreaMask() const { return _areaMask; }
    void SetAreaMask(int mask) { _areaMask = mask; }

    /// The frame's step.
    static void AdvanceAll();

private:
    /// All that a frame in the middle of a stretch touches.
    struct Walker {
        NavAgent* agent;
        SceneObject* object;
        Vec3 position;
        /// As last written, to notice a move from outside.
        Vec3 localPosition;
        Vec3 direction;
        float toCorner = 0;
        float remaining = 0;
        float speed = 0;
        float topSpeed = 0;
        float acceleration = 0;
        bool isTurning = false;
        bool wasDisplaced = false;
    };

    void Disabled() override { ClearPath(); }

    void CopySettings();
    static void Advance(Walker& walker, float deltaTime);
    bool HeadForNextCorner(Walker& walker);
    void Turn(Walker& walker, float deltaTime);

    inline static Roster<Walker> _walkers;

    RosterPlace _place;
    float _speed = 3.5f;
    float _acceleration = 8;
    float _angularSpeed = 120;
    int _areaMask = ALL_NAV_AREAS;
    bool _isStopped = false;
    Vec3 _goal;
    std::vector<Vec3> _corners;
    size_t _nextCorner = 0;
};

} // namespace Platform
