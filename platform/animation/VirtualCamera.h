#pragma once

#include "platform/animation/Path.h"
#include "platform/base/Roster.h"

namespace Platform {

/// Carries the virtual camera on its object along a path.
class CameraDolly : public Component {
public:
    static void Describe(Type<CameraDolly>& type);

    Handle<Path> path;
    float distance = 0;
};

/// Makes the view through the virtual camera on its object tremble.
class CameraShake : public Component {
public:
    static void Describe(Type<CameraShake>& type);

    /// The turn to add to the view at this time.
    Quat TurnAt(double time) const;

    /// At 1 it strays by a fraction of a degree, about three times a second.
    float amplitude = 0;
    float frequency = 1;
};

/// A viewpoint. The live one is the enabled camera with the highest priority, the most recently raised on a tie, and
/// stays the same while all are 0. The `CameraDirector` shows it.
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// Changes at once with the priorities. None until one has been above 0.
    static Handle<VirtualCamera> Live();

    void SetPriority(int priority);

    /// Its next move is made without damping.
    void ForgetPreviousState() { _isSettled = false; }
    /// Moves its object along its dolly or after its targets.
    void Advance(float deltaTime);

    Handle<SceneObject> follow;
    /// From the followed object, along the world's axes. Without one the camera stays where it is put.
    std::optional<Vec3> offset;
    Handle<SceneObject> lookAt;
    Vec3 lookOffset;
    /// Seconds in which the gap to a target shrinks to a third.
    float damping = 0.08f;
    float lookDamping = 0;
    /// Degrees; without one, the real camera keeps the one that it came with.
    std::optional<float> fieldOfView;

private:
    void Enabled() override;
    void Disabled() override;
    static void ChooseLive();

    int _priority = 0;
    uint64_t _raiseNumber = 0;
    bool _isSettled = false;
    RosterPlace _place;
};

} // namespace Platform
