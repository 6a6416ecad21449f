#pragma once

#include "platform/animation/Ease.h"
#include "platform/base/Callback.h"
#include "platform/base/Recycled.h"
#include "platform/scene/SceneObject.h"

#include <concepts>
#include <functional>
#include <source_location>

namespace Platform {

class Box;
class Group;
class SoundSource;
struct TweenState;

enum class ELoop { RESTART, YOYO };

/// The object that a tween moves, turns or scales, with the place of the code that names it, for the checks. A handle
/// or a pointer becomes one at the call, which so gives the caller's place.
template <class T>
struct PoseTarget {
    template <class U>
        requires std::convertible_to<U, Handle<T>>
    PoseTarget(U&& object, std::source_location where = std::source_location::current())
        : object(std::forward<U>(object)), where(where)
    {}

    Handle<T> object;
    std::source_location where;
};

/// A change over game time. It starts by itself in this frame's motion step, reads its start value once its delay is
/// over, runs on inactive targets, and ends with its target. Copies name the same tween; using an ended one is
/// harmless.
///
///     co_await Tween::Move(crate, quay, 2).Ease(EEase::LINEAR).OnComplete({this, &Crane::Release});
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    Tween(std::nullptr_t) {}

    // An empty or dead target gives a tween that has already ended.

    static Tween Move(PoseTarget<SceneObject> target, Vec3 to, float seconds);
    static Tween MoveLocal(PoseTarget<SceneObject> target, Vec3 to, float seconds);
    static Tween MoveAnchored(PoseTarget<Box> target, Vec2 to, float seconds);
    static Tween MoveAnchoredY(PoseTarget<Box> target, float to, float seconds);
    /// Both go the short way round.
    static Tween Rotate(PoseTarget<SceneObject> target, Quat to, float seconds);
    static Tween RotateLocal(PoseTarget<SceneObject> target, Quat to, float seconds);
    /// Turns about the parent's z axis, from the present angle taken as -180 to 180, however far that is.
    static Tween Roll(PoseTarget<SceneObject> target, float toDegrees, float seconds);
    static Tween LookAt(PoseTarget<SceneObject> target, Vec3 point, float seconds);
    static Tween Scale(PoseTarget<SceneObject> target, Vec3 to, float seconds);
    static Tween Fade(Handle<Group> target, float to, float seconds);
    static Tween Volume(Handle<SoundSource> target, float to, float seconds);
    /// `value` is a member of the target.
    static Tween Value(Handle<Object> target, float& value, float to, float seconds);
    static Tween Jump(PoseTarget<SceneObject> target, Vec3 to, float height, int hops, float seconds);
    static Tween JumpLocal(PoseTarget<SceneObject> target, Vec3 to, float height, int hops, float seconds);
    /// From where it stands, smoothly through the world points.
    static Tween Through(PoseTarget<SceneObject> target, Recycled::Vector<Vec3> points, float seconds);

    // These end where they began. `vibrato` is swings a second.

    /// `elasticity` is how far it swings back past its start, from 0 to 1.
    static Tween PunchScale(PoseTarget<SceneObject> target, Vec3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);
    /// `randomness` is how many degrees each swing may stray from straight back.
    static Tween ShakeScale(PoseTarget<SceneObject> target, float seconds, Vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(PoseTarget<SceneObject> target, float seconds, Vec3 degrees, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    /// OUT_QUAD unless set; punches and shakes are LINEAR.
    Tween Ease(EEase ease) const;
    Tween Delay(float seconds) const;
    /// Takes the tween's `seconds` as a speed: units, or degrees, a second.
    Tween BySpeed() const;
    Tween Loops(int count, ELoop loop = ELoop::RESTART) const;
    Tween OnUpdate(Callback<> action) const;
    Tween OnComplete(Callback<> action) const;
    /// Called however it ends: after `OnComplete`, inside `Kill`, or when its target has gone.
    Tween OnKill(Callback<> action) const;

    /// Whether this names a tween at all, ended or not.
    explicit operator bool() const { return _state != nullptr; }
    /// Completed or killed.
    bool IsDone() const;
    bool IsPlaying() const;

    void Play() const;
    void Pause() const;
    /// Back to its start value and the start of its delay, and paused.
    void Rewind() const;
    /// Ends it where it stands, without completing.
    void Kill() const;

    /// A box and its object count as one target.
    static void KillAll(Handle<Object> target);
    /// Takes every playing tween back to its start. They play on, so that nothing waits for ever on one.
    static void RewindAll();

    /// The frame's step.
    static void AdvanceAll();

    /// Asked, while development checks are on, as each tween that moves, turns or scales `target` starts, with the
    /// place of the code that starts it. It throws to refuse the tween. A layer above installs it.
    inline static std::function<void(const SceneObject& target, const std::source_location& where)> checkPose;
    /// Asks `checkPose`, where it applies, of a tween that is to move, turn or scale `target`: one of these, or one
    /// that another helper runs on its own.
    static void CheckPose(Handle<SceneObject> target, const std::source_location& where);

private:
    friend struct TweenState;

    std::shared_ptr<TweenState> _state;
};

} // namespace Platform
