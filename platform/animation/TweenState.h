#pragma once

#include "platform/animation/Tween.h"

namespace Platform {

/// What the copies of a `Tween` share. Only the tweens' own sources need it.
struct TweenState {
    struct Motion {
        /// Writes the value at a fraction of the way, which some eases take beyond 0 and 1.
        Function<void(float)> apply;
        float distance = 0;
    };

    static Tween Start(Handle<Object> target, float seconds, Function<Motion()> plan);

    void Advance(float deltaTime);
    void Rewind();
    void End(Callback<> completion = {});

    Handle<Object> target;
    float seconds = 0;
    /// Reads the start value, once the delay is over.
    Function<Motion()> plan;

    Motion motion;
    EEase ease = EEase::OUT_QUAD;
    float delay = 0;
    bool isBySpeed = false;
    int loops = 1;
    ELoop loop = ELoop::RESTART;
    Callback<> onUpdate, onComplete, onKill;

    double elapsed = 0;
    bool isPaused = false;
    bool hasEnded = false;
};

} // namespace Platform
