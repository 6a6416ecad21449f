/*
 * Chooses the live camera and moves cameras. Enabled cameras stand in a roster, ranked by priority
 * and then by a number drawn from a shared counter when they are enabled or raised; changes to
 * either can run the choice again. Advance places the camera's object first, by dolly or else by
 * follow offset, and then turns it.
 */
#include "platform/animation/VirtualCamera.h"

namespace Platform {
namespace {

Roster<VirtualCamera*> cameras;
Handle<VirtualCamera> live;
uint64_t raiseCount = 0;

/// The share of a gap that damping closes in one step.
float Closing(float damping, float deltaTime)
{
    // Leaves exp(-deltaTime / damping) of the gap, so two half steps close as much as one whole: a
    // step as long as the damping closes about 0.63. No damping closes it all.
    return damping > 0 ? 1 - std::exp(-deltaTime / damping) : 1;
}

} // namespace

void CameraDolly::Describe(Type<CameraDolly>& type)
{
    type.Field("path", &CameraDolly::path);
    type.Field("distance", &CameraDolly::distance);
}

void CameraShake::Describe(Type<CameraShake>& type)
{
    type.Field("amplitude", &CameraShake::amplitude);
    type.Field("frequency", &CameraShake::frequency);
}

Quat CameraShake::TurnAt(double time) const
{
    constexpr double DEGREES = 0.12;
    // Two waves at rates that never line up, different on each axis.
    const auto wander = [&](double rate) {
        const double angle = 2 * Math::Pi * frequency * rate * time;
        // The two sines together stay within 1.5, so at amplitude 1 no axis turns by more than
        // 0.18 degrees.
        return amplitude * DEGREES * (std::sin(angle) + 0.5 * std::sin(angle * 1.73 + 1));
    };
    return Math::Euler(Vec3(wander(2.9), wander(2.3), wander(1.7)));
}

void VirtualCamera::Describe(Type<VirtualCamera>& type)
{
    type.Field("priority", &VirtualCamera::_priority);
    type.Field("follow", &VirtualCamera::follow);
    type.Field("offset", &VirtualCamera::offset);
    type.Field("lookAt", &VirtualCamera::lookAt);
    type.Field("lookOffset", &VirtualCamera::lookOffset);
    type.Field("damping", &VirtualCamera::damping);
    type.Field("lookDamping", &VirtualCamera::lookDamping);
    type.Field("fieldOfView", &VirtualCamera::fieldOfView);
}

Handle<VirtualCamera> VirtualCamera::Live()
{
    return live;
}

void VirtualCamera::SetPriority(int priority)
{
    // Setting the same priority again counts as a raise and wins ties; lowering keeps the old
    // number.
    if (priority >= _priority)
        _raiseNumber = ++raiseCount;
    _priority = priority;
    // A camera outside the roster only stores its priority, and competes once it is enabled.
    if (_place)
        ChooseLive();
}

void VirtualCamera::Enabled()
{
    cameras.Add(_place, this);
    _raiseNumber = ++raiseCount;
    // At 0 or below it could not be chosen, so the choice would come out the same.
    if (_priority > 0)
        ChooseLive();
}

void VirtualCamera::Disabled()
{
    cameras.Remove(_place);
    if (live == this) {
        // Cleared first, because ChooseLive leaves the live camera alone when none is above 0, and
        // this one would stay live though disabled.
        live = nullptr;
        ChooseLive();
    }
}

void VirtualCamera::ChooseLive()
{
    const auto rank = [](const VirtualCamera* camera) { return std::pair(camera->_priority, camera->_raiseNumber); };
    const auto best = std::ranges::max_element(cameras, {}, rank);
    if (best != cameras.end() && (*best)->_priority > 0)
        live = *best;
}

void VirtualCamera::Advance(float deltaTime)
{
    // A drag measures through the moved camera, and diverges when that keeps up any more closely.
    constexpr float MOST_CLOSED = 0.5f;
    // False on the first move and after ForgetPreviousState, so the camera then jumps to its
    // place.
    const bool damps = std::exchange(_isSettled, true);

    if (const Handle<CameraDolly> dolly = GetComponent<CameraDolly>(); dolly && dolly->path) {
        Owner().SetPosition(dolly->path->PositionAt(dolly->distance));
    } else if (follow && offset) {
        // The limit holds even without damping: a share of 1 becomes 0.5, so a settled camera
        // closes at most half the gap in a step.
        const float share = damps ? std::min(Closing(damping, deltaTime), MOST_CLOSED) : 1;
        Owner().SetPosition(glm::mix(Owner().Position(), follow->Position() + *offset, share));
    }
    if (lookAt) {
        // Aims from the position just set above; turning first would aim from the old one.
        const Quat aim = Math::LookRotation(lookAt->Position() + lookOffset - Owner().Position());
        Owner().SetRotation(Math::Slerp(Owner().Rotation(), aim, damps ? Closing(lookDamping, deltaTime) : 1));
    }
}

} // namespace Platform
