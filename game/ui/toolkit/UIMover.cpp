/*
 * Flies a pooled object from start to end: Setup stores the flight and resets its progress, and
 * Tick waits out the delay, moves and shrinks the object, then runs the callback and hands it back
 * to the pool.
 */
#include "game/ui/toolkit/UIMover.h"

#include "game/ui/hud/ScreenLayerEffects.h"

namespace Velmor {

void UIMover::Setup(Vec3 start, Vec3 end, ECurrencyType currency, float delay, float speed, float moveXOffset,
                    Callback<> onComplete)
{
    _start = start;
    _end = end;
    _currency = currency;
    _delay = delay;
    _speed = speed;
    _moveXOffset = moveXOffset;
    _onComplete = std::move(onComplete);
    _moveDuration = 0;
    Owner().SetPosition(start);
}

void UIMover::Tick()
{
    if (!_rect)
        return;
    if (_delay > 0) {
        _delay -= Clock::DeltaTime();
        return;
    }

    // Progress along the way: at speed 0.5 the flight takes two seconds.
    _moveDuration = Math::Clamp01(std::min(_moveDuration + Clock::DeltaTime() * _speed, MAX_SPEED));
    // The sine is 0 at both ends, so the swing never shifts the start or the landing point.
    const Vec3 swing = Math::Right * std::sin(_moveDuration * Math::Pi) * _moveXOffset;
    const Vec3 position = Math::Lerp(_start, _end, _moveDuration) + swing;
    Owner().SetPosition(position);
    // It sinks into its counter rather than landing on the number.
    Owner().SetLocalScale(Vec3(Math::Clamp01((1 - _moveDuration) / SHRINK_SHARE)));
    if (Math::SqrLength(_end - position) > DEST_DIST_SQRD)
        return;

    _onComplete.Take()();
    ScreenLayerEffects::_pInstance()->ReturnToRewardCurrencyPool(&Owner(), _currency);
}

} // namespace Velmor
