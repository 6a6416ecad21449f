#pragma once

#include "engine/core/Prelude.h"
#include "engine/core/math/Easing.h"
#include "platform/ui/Box.h"
#include "platform/ui/Group.h"

#include <source_location>

namespace BrellowEngine {

/// Fire-and-forget tweens in game time. One takes its first step inside the call (or after its delay, when it also
/// reads its start value) and completes a frame after its last. It cannot be stopped, and ends without completing
/// when its target or the current scene goes. A duration of 0 changes nothing. Those that move or scale their target
/// are held to the tweens' checks while developing, as they start; `where` is their caller.
class TweenHelper {
public:
    using EaseType = Easing::EaseType;

    /// Hosts the tweens.
    class TweenHandler : public Component {
        void Created() override { Owner().SetName("TweenHandler"); }
    };

    /// To a point in the world.
    static void MoveTo(Handle<SceneObject> targ, Vec3 to, float duration, float delay, EaseType ease,
                       Callback<> onComplete = {}, std::source_location where = std::source_location::current());
    static void MoveTo(Handle<Box> targ, Vec3 to, float duration, float delay, EaseType ease,
                       Callback<> onComplete = {}, std::source_location where = std::source_location::current());
    /// To an anchored position.
    static void MoveTo(Handle<Box> targ, Vec2 to, float duration, float delay, EaseType ease,
                       Callback<> onComplete = {}, std::source_location where = std::source_location::current());
    /// A plain number, which `onUpdate` is given at each step.
    static void MoveTo(float targ, float to, float duration, float delay, EaseType ease, Callback<> onComplete,
                       Callback<float> onUpdate);
    static void MoveTo(double targ, double to, float duration, float delay, EaseType ease, Callback<> onComplete,
                       Callback<float> onUpdate);

    static void Scale(Handle<Box> targ, Vec3 to, float duration, float delay, EaseType ease, Callback<> onComplete = {},
                      std::source_location where = std::source_location::current());
    static void Scale(Handle<SceneObject> targ, Vec3 to, float duration, std::optional<Vec3> from, float delay,
                      EaseType ease, Callback<> onComplete = {},
                      std::source_location where = std::source_location::current());
    static void Fade(Handle<Group> targ, float to, float duration, float delay, EaseType ease,
                     Callback<> onComplete = {});

    // Out and back again; `ease` shapes the way back.
    static void ScalePop(Handle<Box> targ, float popAmount, float duration, float delay, EaseType ease,
                         Callback<> onComplete = {}, std::source_location where = std::source_location::current());
    static void ScalePop(Handle<SceneObject> targ, float popAmount, float duration, float delay, EaseType ease,
                         Callback<> onComplete = {}, std::source_location where = std::source_location::current());
    static void Bounce(Handle<SceneObject> targ, float duration, float delay, float height, EaseType ease,
                       Callback<> onComplete = {}, std::source_location where = std::source_location::current());

private:
    static TweenHandler& EnsureHandler();

    inline static Handle<TweenHandler> _handler;
};

} // namespace BrellowEngine
