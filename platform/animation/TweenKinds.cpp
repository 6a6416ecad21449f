/*
 * Builds each kind of tween by handing TweenState::Start a target and a plan. The plan runs once
 * the delay is over, reads the start value and returns a motion: a function that writes the value
 * at a fraction, with the distance that BySpeed divides. Between, Turning, Hopping and Swinging
 * make the motions, and Writer ties a setter to the target. Kinds that move, turn or scale first
 * go through Posed, where the installed check can throw before any state exists.
 */
#include "platform/animation/Spline.h"
#include "platform/animation/TweenState.h"
#include "platform/audio/SoundSource.h"
#include "platform/base/DevelopmentChecks.h"
#include "platform/base/Random.h"
#include "platform/base/Recycled.h"
#include "platform/ui/Box.h"
#include "platform/ui/Group.h"

namespace Platform {
namespace {

using Motion = TweenState::Motion;
/// Shakes and punches are made by the dozen: their swings live in recycled memory.
using Offsets = Recycled::Vector<Vec3>;

template <class T>
Motion Between(T from, T to, auto write)
{
    // Fractions beyond 0 and 1 carry on in a line: from 10 to 20, 1.1 writes 21.
    return {[=](float fraction) { write(glm::mix(from, to, fraction)); }, glm::distance(from, to)};
}

Motion Turning(Quat from, Quat to, auto write)
{
    // The angle serves as the distance, so BySpeed sets a rate of turning. Normalising keeps
    // rounding from leaving a quaternion that is not of unit length.
    return {[=](float fraction) { write(glm::normalize(glm::slerp(from, to, fraction))); }, Math::Angle(from, to)};
}

Motion Hopping(Vec3 from, Vec3 to, float height, int hops, auto write)
{
    const auto apply = [=](float fraction) {
        // Fewer than one hop counts as one.
        const float hopsMade = fraction * static_cast<float>(std::max(hops, 1));
        const float inHop = hopsMade - std::floor(hopsMade);
        // A parabola that is 0 at both ends of a hop and reaches the full height in its middle.
        // With height 2 and two hops, a fraction of 0.25 is half way through the first: 4 * 2 *
        // 0.5 * 0.5 = 2.
        write(glm::mix(from, to, fraction) + Math::Up * (4 * height * inHop * (1 - inHop)));
    };
    // The straight distance, without the arcs, so by speed the height does not lengthen a jump.
    return {apply, glm::distance(from, to)};
}

/// From zero through each offset in turn, and back to zero.
Motion Swinging(Offsets offsets, auto write)
{
    // The two zeros make the value start and end at rest, and guarantee the two entries that the
    // index below relies on.
    offsets.insert(offsets.begin(), Math::Zero);
    offsets.push_back(Math::Zero);
    return {[=](float fraction) {
        const float place = Math::Clamp01(fraction) * static_cast<float>(offsets.size() - 1);
        // Three offsets become five entries with four spans, so a fraction of 0.6 gives place 2.4:
        // 0.4 into the third span, before easing. The limit keeps a fraction of 1 on the last span
        // instead of reading past the end.
        const size_t swing = std::min(static_cast<size_t>(place), offsets.size() - 2);
        write(glm::mix(offsets[swing], offsets[swing + 1], Eased(EEase::OUT_SINE, place - static_cast<float>(swing))));
    }};
}

int SwingCount(float seconds, int vibrato)
{
    constexpr int MOST = 1000;
    // One less than the swings, since the way out from rest and the way back add one: 0.5 seconds
    // at 10 a second gives 4 offsets and 5 swings. At least one offset is made, however short the
    // time.
    return std::clamp(Math::ToInt(seconds * vibrato) - 1, 1, MOST);
}

Offsets ShakeOffsets(Vec3 strength, int count, float randomness, bool fadeOut)
{
    Offsets offsets;
    // Room for the offsets and the two zeros that Swinging adds.
    offsets.reserve(count + 2);
    Vec3 direction = Math::Normalize(Math::One);
    for (int i = 0; i < count; ++i) {
        const float degrees = Random::Range(-randomness, randomness);
        // Each direction is the last one reversed, then turned about a random axis, so successive
        // swings go to roughly opposite sides; with no randomness they alternate exactly.
        direction = Math::AngleAxis(degrees, Random::OnUnitSphere()) * -direction;
        // Strength scales each axis by itself, so an axis with 0 stays still. With four fading
        // offsets the factors are 1, 0.75, 0.5 and 0.25.
        offsets.push_back(direction * strength * (fadeOut ? 1 - static_cast<float>(i) / count : 1));
    }
    return offsets;
}

/// The setter, bound to the target.
template <class T, class Value>
auto Writer(Handle<T> target, void (T::*set)(Value))
{
    // Dereferences the target without a test: stepping and rewinding check the tween's tracked
    // object before they apply a motion.
    return [=](Value value) { (*target.*set)(value); };
}

Handle<SceneObject> ObjectOf(Handle<Box> box)
{
    // An empty box gives an empty target, from which Start makes a tween that is already done.
    return box ? &box->Owner() : nullptr;
}

/// The target of a tween that moves, turns or scales it, once the checks have let it through.
Handle<SceneObject> Posed(const PoseTarget<SceneObject>& posed)
{
    Tween::CheckPose(posed.object, posed.where);
    return posed.object;
}

Handle<Box> Posed(const PoseTarget<Box>& posed)
{
    Tween::CheckPose(ObjectOf(posed.object), posed.where);
    return posed.object;
}

/// Of a target that the checks have let through.
Tween SwingScale(Handle<SceneObject> target, Offsets offsets, float seconds)
{
    const auto plan = [=] {
        // The rest scale is read when the plan runs, after the delay. Each write adds to that rest
        // and not to the present scale, so offsets do not pile up and the final zero brings the
        // scale back.
        return Swinging(offsets,
                        [=, rest = target->LocalScale()](Vec3 offset) { target->SetLocalScale(rest + offset); });
    };
    // Swinging eases each swing itself; the default OUT_QUAD on top would crowd the swings towards
    // the start.
    return TweenState::Start(target, seconds, plan).Ease(EEase::LINEAR);
}

} // namespace

void Tween::CheckPose(Handle<SceneObject> target, const std::source_location& where)
{
    // An empty target is not checked, as its tween will not move anything.
    if (DevelopmentChecks::AreOn() && checkPose && target)
        checkPose(*target, where);
}

Tween Tween::Move(PoseTarget<SceneObject> posed, Vec3 to, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(
        target, seconds, [=] { return Between(target->Position(), to, Writer(target, &SceneObject::SetPosition)); });
}

Tween Tween::MoveLocal(PoseTarget<SceneObject> posed, Vec3 to, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(target, seconds, [=] {
        return Between(target->LocalPosition(), to, Writer(target, &SceneObject::SetLocalPosition));
    });
}

Tween Tween::MoveAnchored(PoseTarget<Box> posed, Vec2 to, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(ObjectOf(target), seconds, [=] {
        return Between(target->AnchoredPosition(), to, Writer(target, &Box::SetAnchoredPosition));
    });
}

Tween Tween::MoveAnchoredY(PoseTarget<Box> posed, float to, float seconds)
{
    const auto target = Posed(posed);
    // Reads x afresh at each write, so other code can move the box sideways meanwhile.
    const auto write = [=](float y) { target->SetAnchoredPosition({target->AnchoredPosition().x, y}); };
    return TweenState::Start(ObjectOf(target), seconds,
                             [=] { return Between(target->AnchoredPosition().y, to, write); });
}

Tween Tween::Rotate(PoseTarget<SceneObject> posed, Quat to, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(
        target, seconds, [=] { return Turning(target->Rotation(), to, Writer(target, &SceneObject::SetRotation)); });
}

Tween Tween::RotateLocal(PoseTarget<SceneObject> posed, Quat to, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(target, seconds, [=] {
        return Turning(target->LocalRotation(), to, Writer(target, &SceneObject::SetLocalRotation));
    });
}

Tween Tween::Roll(PoseTarget<SceneObject> posed, float toDegrees, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(target, seconds, [=] {
        const Vec3 from = Math::ToEuler(target->LocalRotation());
        // An angle of 350 is taken as -10, so a roll to 20 turns by 30 degrees. The x and y angles
        // stay as they were when the tween began.
        return Between(Math::DeltaAngle(0, from.z), toDegrees,
                       [=](float degrees) { target->SetLocalRotation(Math::Euler(from.x, from.y, degrees)); });
    });
}

Tween Tween::LookAt(PoseTarget<SceneObject> posed, Vec3 point, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(target, seconds, [=] {
        // Measured once, as the tween begins; the aim does not follow if the object moves later.
        const Vec3 direction = Math::Normalize(point - target->Position());
        // An object that stands on the point has no direction to turn to, so it keeps its
        // rotation.
        const Quat to = direction == Math::Zero ? target->Rotation() : Math::LookRotation(direction);
        return Turning(target->Rotation(), to, Writer(target, &SceneObject::SetRotation));
    });
}

Tween Tween::Scale(PoseTarget<SceneObject> posed, Vec3 to, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(target, seconds, [=] {
        return Between(target->LocalScale(), to, Writer(target, &SceneObject::SetLocalScale));
    });
}

Tween Tween::Fade(Handle<Group> target, float to, float seconds)
{
    return TweenState::Start(target, seconds,
                             [=] { return Between(target->Alpha(), to, Writer(target, &Group::SetAlpha)); });
}

Tween Tween::Volume(Handle<SoundSource> target, float to, float seconds)
{
    // Tested here because reaching the volume dereferences the target; an empty one yields a tween
    // that is already done.
    return target ? Value(target, target->volume, to, seconds) : TweenState::Start({}, seconds, {});
}

Tween Tween::Value(Handle<Object> target, float& value, float to, float seconds)
{
    // The captures refer to the caller's own variable, so it must live as long as the target,
    // whose end is what stops the writing.
    return TweenState::Start(target, seconds,
                             [&value, to] { return Between(value, to, [&value](float now) { value = now; }); });
}

Tween Tween::Jump(PoseTarget<SceneObject> posed, Vec3 to, float height, int hops, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(target, seconds, [=] {
        return Hopping(target->Position(), to, height, hops, Writer(target, &SceneObject::SetPosition));
    });
}

Tween Tween::JumpLocal(PoseTarget<SceneObject> posed, Vec3 to, float height, int hops, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(target, seconds, [=] {
        return Hopping(target->LocalPosition(), to, height, hops, Writer(target, &SceneObject::SetLocalPosition));
    });
}

Tween Tween::Through(PoseTarget<SceneObject> posed, Recycled::Vector<Vec3> points, float seconds)
{
    const auto target = Posed(posed);
    return TweenState::Start(target, seconds, [target, points = std::move(points)]() mutable {
        // Starts the route where the object stands, unless the first point is already there, which
        // would add a segment of next to no length. With no points the route is this one position,
        // and the object stays put.
        if (points.empty() || !Math::Approximately(points.front(), target->Position()))
            points.insert(points.begin(), target->Position());
        Spline route(points, false);
        // Read before the route is moved into the function below, which leaves this one without
        // its table.
        const float length = route.Length();
        return Motion{[target, route = std::move(route)](float fraction) {
                          // An ease that overshoots stops at the route's ends, because PositionAt
                          // clamps the distance.
                          target->SetPosition(route.PositionAt(fraction * route.Length()));
                      },
                      length};
    });
}

Tween Tween::PunchScale(PoseTarget<SceneObject> posed, Vec3 punch, float seconds, int vibrato, float elasticity)
{
    const auto target = Posed(posed);
    const int count = SwingCount(seconds, vibrato);
    Offsets offsets;
    offsets.reserve(count + 2);
    for (int i = 0; i < count; ++i)
        offsets.push_back(punch * (1 - static_cast<float>(i) / count) * (i % 2 ? -Math::Clamp01(elasticity) : 1));
    return SwingScale(target, std::move(offsets), seconds);
}

Tween Tween::ShakeScale(PoseTarget<SceneObject> posed, float seconds, Vec3 strength, int vibrato, float randomness,
                        bool fadeOut)
{
    const auto target = Posed(posed);
    // The random offsets are drawn at the call, while ShakeRotation draws its own when the plan
    // runs. In both, every loop repeats the same swings, since the motion is made once.
    return SwingScale(target, ShakeOffsets(strength, SwingCount(seconds, vibrato), randomness, fadeOut), seconds);
}

Tween Tween::ShakeRotation(PoseTarget<SceneObject> posed, float seconds, Vec3 degrees, int vibrato, float randomness,
                           bool fadeOut)
{
    const auto target = Posed(posed);
    const auto plan = [=] {
        const Quat rest = target->LocalRotation();
        // Multiplying the offset on the right of the rest rotation turns the object about its own
        // axes, and a zero offset gives the rest back.
        return Swinging(ShakeOffsets(degrees, SwingCount(seconds, vibrato), randomness, fadeOut),
                        [=](Vec3 offset) { target->SetLocalRotation(rest * Math::Euler(offset)); });
    };
    return TweenState::Start(target, seconds, plan).Ease(EEase::LINEAR);
}

} // namespace Platform
