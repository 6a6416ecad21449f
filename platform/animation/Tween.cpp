/*
 * Runs tweens from one shared list. Start lists a state that has a target; each AdvanceAll adds
 * the frame's time, asks the plan for a motion once the delay is over, and applies the eased
 * fraction. Ending marks the state and runs its callbacks but leaves it listed until the close of
 * AdvanceAll, so indexes hold while callbacks add or kill tweens. The setters write to the state
 * that all copies share.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/TweenState.h"
#include "platform/base/Clock.h"
#include "platform/base/Recycled.h"
#include "platform/ui/Box.h"

namespace Platform {
namespace {

/// Oldest first, so that the newer of two tweens on one value has the last word.
std::vector<std::shared_ptr<TweenState>> tweens;

} // namespace

Tween TweenState::Start(Handle<Object> target, float seconds, Function<Motion()> plan)
{
    Tween tween;
    tween._state = Recycled::MakeShared<TweenState>(target, seconds, std::move(plan));
    // Without a target the state stays off the list, so AdvanceAll does not reach it, and IsDone
    // is true from the start.
    if (target)
        tweens.push_back(tween._state);
    return tween;
}

void TweenState::Advance(float deltaTime)
{
    elapsed += deltaTime;
    if (elapsed < delay)
        return;
    // Planned once and kept: later rounds and rewinds reuse the same start value.
    if (!motion.apply)
        motion = plan();

    // By speed, a distance of 10 at 5 a second lasts 2 seconds. A motion that reports no distance
    // is over at once.
    const double duration = isBySpeed ? (seconds > 0 ? motion.distance / seconds : 0) : seconds;
    const int lastRound = std::max(loops, 1) - 1;
    // With a delay of 1, a duration of 2 and 3 loops, an elapsed 4 gives 1.5 rounds: round 1, half
    // way, and on the way back for YOYO. A zero duration ends even a FOREVER tween.
    const double rounds = duration > 0 ? (elapsed - delay) / duration : lastRound + 1;
    const bool isOver = !(duration > 0) || (loops != Tween::FOREVER && rounds >= lastRound + 1);

    // Once over, the last round decides the final value, so a YOYO of 2 loops finishes at its
    // start.
    const double round = isOver ? lastRound : std::floor(rounds);
    const float progress = isOver ? 1 : static_cast<float>(rounds - round);
    const bool isReturning = loop == ELoop::YOYO && std::fmod(round, 2) == 1;
    motion.apply(Eased(ease, isReturning ? 1 - progress : progress));
    onUpdate();
    // The motion or onUpdate may have killed the tween, and a killed one must not complete.
    if (isOver && !hasEnded)
        End(onComplete.Take());
}

void TweenState::Rewind()
{
    elapsed = 0;
    // Before the first step there is no motion, and the value is still untouched.
    if (motion.apply)
        motion.apply(0);
}

void TweenState::End(Callback<> completion)
{
    // Marked before the callbacks run, so a Kill from inside one does nothing more.
    if (std::exchange(hasEnded, true))
        return;
    Guarded(completion);
    Guarded(onKill.Take());
}

Tween Tween::Ease(EEase ease) const
{
    if (_state)
        _state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    if (_state)
        _state->delay = seconds;
    return *this;
}

Tween Tween::BySpeed() const
{
    if (_state)
        _state->isBySpeed = true;
    return *this;
}

Tween Tween::Loops(int count, ELoop loop) const
{
    if (_state) {
        _state->loops = count;
        _state->loop = loop;
    }
    return *this;
}

Tween Tween::OnUpdate(Callback<> action) const
{
    if (_state)
        _state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Callback<> action) const
{
    if (_state)
        _state->onComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(Callback<> action) const
{
    if (_state)
        _state->onKill = std::move(action);
    return *this;
}

bool Tween::IsDone() const
{
    return !_state || _state->hasEnded || !_state->target;
}

bool Tween::IsPlaying() const
{
    return !IsDone() && !_state->isPaused;
}

void Tween::Play() const
{
    if (_state)
        _state->isPaused = false;
}

void Tween::Pause() const
{
    if (_state)
        _state->isPaused = true;
}

void Tween::Rewind() const
{
    if (IsDone())
        return;
    Pause();
    _state->Rewind();
}

void Tween::Kill() const
{
    // The copy keeps the state alive if a callback replaces or destroys the Tween that this was
    // called on.
    if (const auto state = _state)
        state->End();
}

void Tween::KillAll(Handle<Object> target)
{
    // Tweens on a box's position are started with its owner as target, so the comparison needs the
    // owner.
    if (const Handle<Box> box = target.As<Box>())
        target = &box->Owner();
    // By index, here and below: callbacks add tweens, which are left for the next round.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->target == target)
            tweens[i]->End();
    }
}

void Tween::RewindAll()
{
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (TweenState& tween = *tweens[i]; !tween.hasEnded && !tween.isPaused && tween.target)
            tween.Rewind();
    }
}

void Tween::AdvanceAll()
{
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the shared state, not to the list's slot, so it stays valid when a callback
        // makes the list grow.
        TweenState& tween = *tweens[i];
        if (tween.hasEnded)
            continue;
        // A lost target ends even a paused tween. A step that Guarded reports as failed ends it
        // without onComplete, but still with onKill.
        if (!tween.target || (!tween.isPaused && !Guarded([&] { tween.Advance(Clock::DeltaTime()); })))
            tween.End();
    }
    std::erase_if(tweens, [](const auto& tween) {
        // A callback may hold a copy of its own tween.
        if (tween->hasEnded)
            tween->onUpdate = tween->onComplete = nullptr;
        return tween->hasEnded;
    });
}

} // namespace Platform
