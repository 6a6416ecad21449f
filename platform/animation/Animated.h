#pragma once

#include "platform/animation/AnimationSet.h"
#include "platform/base/Roster.h"
#include "platform/render/Pose.h"
#include "platform/scene/Component.h"

namespace Platform {

class Box;
class Group;

/// What animators and clip players share: running a clip on the object's model and on the objects below it.
/// A model's parts are posed only when it is drawn, so between events such a clip costs one comparison a frame.
class Animated : public Component, public PoseSource {
public:
    static void Describe(Type<Animated>& type);

    /// Its own, or else those of the model on its object; none when there are neither.
    Handle<AnimationSet> Animations();
    void SetAnimations(Handle<AnimationSet> animations);

    /// The frame's step.
    static void AdvanceAll();

protected:
    void Created() override { Animations(); }
    void Enabled() override;
    void Disabled() override;

    /// Called when the animations have been found or replaced.
    virtual void Restart() = 0;
    /// Called in the motion step after `Wake`, and when a clip passes an event or its end.
    virtual void Reconsider() {}

    /// Asks for `Reconsider` in this frame's motion step.
    void Wake();
    /// Starts a clip, or rest, blending from the present pose.
    void Run(const AnimationClip* clip, float fadeSeconds = 0, float fromSeconds = 0);
    /// Stops the clock. The pose stays.
    void Halt();
    /// Moves the objects to where the clip has them now.
    void PlaceObjects();

    const AnimationClip* CurrentClip() const { return _current.clip; }
    bool IsRunning() const { return _current.speed > 0; }
    /// A looping clip has, once it has been round.
    bool HasClipEnded() const;
    bool IsFading() const;

private:
    struct Playback {
        double Time() const;

        const AnimationClip* clip = nullptr;
        double startedAt = 0;
        double fromSeconds = 0;
        float speed = 0;
    };

    /// An object that clips move, and where it rests.
    struct Puppet {
        size_t target;
        Handle<SceneObject> object;
        Handle<Box> box;
        Handle<Group> group;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        float alpha;
    };

    void Bind();
    void BindObject(size_t target, SceneObject& object);
    void Advance();
    void RaiseDueEvents();
    std::optional<double> NextEventTime() const;
    void Schedule();
    std::span<const Displacement> Sample() const;
    void WritePose(std::span<PartPose> parts) const override;

    Handle<AnimationSet> _animations;
    float _speed = 1;

    bool _isBound = false;
    /// Pairs of a target and the model's part.
    std::vector<std::pair<size_t, size_t>> _parts;
    std::vector<Puppet> _puppets;

    RosterPlace _place;
    Playback _current, _previous;
    float _fadeSeconds = 0;
    /// Counts on through the rounds of a loop.
    size_t _nextEvent = 0;
};

} // namespace Platform
