/*
 * Runs tweens of position, scale, alpha or a plain number as coroutines on one shared handler
 * object. Each public method builds a Channel, which reads and writes the value, and one or two
 * Phases, which say where it goes. Run then waits out the delay, plays the phases in order and
 * calls onComplete. The routines belong to the handler and not to the target, so Run itself has to
 * notice when the target is gone.
 */
#include "engine/ui/tweens/TweenHelper.h"

#include "platform/animation/Tween.h"

namespace BrellowEngine {

namespace {

using Easing::EaseType;

/// The value that a tween changes. The tween ends once `write` no longer reaches anyone.
template <class Value>
struct Channel {
    // Uses the target without a check, so it may be called only while write is set.
    std::function<Value()> read;
    Callback<Value> write;
};

template <class Target, class Get, class Value>
auto ChannelOf(Handle<Target> target, Get get, void (Target::*set)(Value))
{
    // The setter may take its value by const reference; the channel stores and passes the plain
    // type.
    Channel<std::remove_cvref_t<Value>> channel{[target, get] { return (*target.*get)(); }, {}};
    // Without a target, write stays empty, and Run ends before it reads anything.
    if (target)
        channel.write = {target, set};
    return channel;
}

// These, which move or scale the target, are checked as the tweens of the library are.

Channel<Vec3> PositionOf(Handle<SceneObject> target, const std::source_location& where)
{
    Tween::CheckPose(target, where);
    return ChannelOf(target, &SceneObject::Position, &SceneObject::SetPosition);
}

Channel<Vec3> ScaleOf(Handle<SceneObject> target, const std::source_location& where)
{
    Tween::CheckPose(target, where);
    return ChannelOf(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Channel<Vec2> AnchoredPositionOf(Handle<Box> target, const std::source_location& where)
{
    // The check wants the scene object, so a box is replaced by its owner, and a missing box by
    // null.
    Tween::CheckPose(target ? &target->Owner() : nullptr, where);
    return ChannelOf(target, &Box::AnchoredPosition, &Box::SetAnchoredPosition);
}

Handle<SceneObject> ObjectOf(Handle<Box> box)
{
    return box ? &box->Owner() : nullptr;
}

/// One stretch of a tween. It starts from `from`, or from wherever the value is by then.
template <class Value>
struct Phase {
    Value to;
    float duration;
    EaseType ease;
    // When set, to is an offset from the start of the phase and not an end value.
    bool isRelative = false;
    std::optional<Value> from = {};
};

// Each way takes half the time. Both offsets are relative, so from a height of 5 an offset of 2
// leads to 7 and then back to 5, wherever the target stood when the delay ended.
std::vector<Phase<Vec3>> OutAndBack(Vec3 offset, float duration, EaseType outEase, EaseType backEase)
{
    return {{offset, duration / 2, outEase, true}, {-offset, duration / 2, backEase, true}};
}

// The channel and the phases are taken by value because the coroutine outlives the call that made
// it; references to the caller's locals would dangle after the first wait.
template <class Value>
Routine Run(Channel<Value> channel, std::vector<Phase<Value>> phases, float delay, Callback<> onComplete)
{
    if (delay > 0)
        co_await Seconds(delay);
    // Checked after the delay, during which the target may have gone. In that case onComplete is
    // not called.
    if (!channel.write)
        co_return;

    for (const Phase<Value>& phase : phases) {
        // Read at the start of the phase, so a change made during the delay or by the phase before
        // is taken in. The read happens even when from is given, which is why write must have been
        // checked first.
        const Value from = phase.from.value_or(channel.read());
        const Value to = phase.isRelative ? from + phase.to : phase.to;
        for (float time = 0; time < phase.duration;) {
            time += Clock::DeltaTime();
            // The last step writes the end value itself, free of rounding. With a duration of 0.25
            // and frames of 0.1, the writes fall at 0.1 and 0.2, and the third writes to.
            channel.write(time < phase.duration ? Easing::Ease(phase.ease, time, phase.duration, from, to) : to);
            // Waits after the last write as well, so the next phase or onComplete comes one frame
            // after the end value.
            co_await NextFrame();
            if (!channel.write)
                co_return;
        }
    }
    onComplete();
}

} // namespace

TweenHelper::TweenHandler& TweenHelper::EnsureHandler()
{
    // Created at the first tween, and again whenever the handle is found empty.
    if (!_handler)
        _handler = SceneObject::Create({})->AddComponent<TweenHandler>();
    return *_handler;
}

void TweenHelper::MoveTo(Handle<SceneObject> targ, Vec3 to, float duration, float delay, EaseType ease,
                         Callback<> onComplete, std::source_location where)
{
    EnsureHandler().StartRoutine(Run(PositionOf(targ, where), {{to, duration, ease}}, delay, onComplete));
}

void TweenHelper::MoveTo(Handle<Box> targ, Vec3 to, float duration, float delay, EaseType ease, Callback<> onComplete,
                         std::source_location where)
{
    // Moves the box's object in world space, whereas the overload that takes a Vec2 moves the
    // anchored position. The type of to decides between them.
    MoveTo(ObjectOf(targ), to, duration, delay, ease, onComplete, where);
}

void TweenHelper::MoveTo(Handle<Box> targ, Vec2 to, float duration, float delay, EaseType ease, Callback<> onComplete,
                         std::source_location where)
{
    EnsureHandler().StartRoutine(Run(AnchoredPositionOf(targ, where), {{to, duration, ease}}, delay, onComplete));
}

void TweenHelper::MoveTo(float targ, float to, float duration, float delay, EaseType ease, Callback<> onComplete,
                         Callback<float> onUpdate)
{
    // The read gives the fixed start number, and the values go to onUpdate. No object is involved,
    // so the tween is not cut short by one going away.
    const Channel<float> number{[targ] { return targ; }, [onUpdate](float value) { onUpdate(value); }};
    EnsureHandler().StartRoutine(Run(number, {{to, duration, ease}}, delay, onComplete));
}

void TweenHelper::MoveTo(double targ, double to, float duration, float delay, EaseType ease, Callback<> onComplete,
                         Callback<float> onUpdate)
{
    MoveTo(static_cast<float>(targ), static_cast<float>(to), duration, delay, ease, onComplete, onUpdate);
}

void TweenHelper::Scale(Handle<Box> targ, Vec3 to, float duration, float delay, EaseType ease, Callback<> onComplete,
                        std::source_location where)
{
    // No start is given, so the scale is taken from the object once the delay is over.
    Scale(ObjectOf(targ), to, duration, std::nullopt, delay, ease, onComplete, where);
}

void TweenHelper::Scale(Handle<SceneObject> targ, Vec3 to, float duration, std::optional<Vec3> from, float delay,
                        EaseType ease, Callback<> onComplete, std::source_location where)
{
    // A given from takes effect with the first step; during the delay the object keeps the scale
    // that it has.
    EnsureHandler().StartRoutine(Run(ScaleOf(targ, where), {{to, duration, ease, false, from}}, delay, onComplete));
}

void TweenHelper::Fade(Handle<Group> targ, float to, float duration, float delay, EaseType ease, Callback<> onComplete)
{
    // Goes without the pose check, as alpha neither moves nor scales the target.
    const auto alpha = ChannelOf(targ, &Group::Alpha, &Group::SetAlpha);
    EnsureHandler().StartRoutine(Run(alpha, {{to, duration, ease}}, delay, onComplete));
}

void TweenHelper::ScalePop(Handle<Box> targ, float popAmount, float duration, float delay, EaseType ease,
                           Callback<> onComplete, std::source_location where)
{
    ScalePop(ObjectOf(targ), popAmount, duration, delay, ease, onComplete, where);
}

void TweenHelper::ScalePop(Handle<SceneObject> targ, float popAmount, float duration, float delay, EaseType ease,
                           Callback<> onComplete, std::source_location where)
{
    // The amount is added to each axis and is not a factor: a scale of 1 with a popAmount of 0.2
    // goes to 1.2 and back. The given ease shapes the way back alone.
    const auto phases = OutAndBack(Math::One * popAmount, duration, EaseType::Linear, ease);
    EnsureHandler().StartRoutine(Run(ScaleOf(targ, where), phases, delay, onComplete));
}

void TweenHelper::Bounce(Handle<SceneObject> targ, float duration, float delay, float height, EaseType ease,
                         Callback<> onComplete, std::source_location where)
{
    // The duration covers the rise and the fall together, and the given ease applies to the fall.
    const auto phases = OutAndBack(Math::Up * height, duration, EaseType::EaseOut, ease);
    EnsureHandler().StartRoutine(Run(PositionOf(targ, where), phases, delay, onComplete));
}

} // namespace BrellowEngine
