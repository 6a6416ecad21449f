/*
 * Moves objects a little in each tick: one kind turns steadily, the other repeats a scaled drift
 * from its starting place.
 */
#include "engine/ui/tweens/Movers.h"

#include "platform/base/Random.h"

namespace BrellowEngine {

void UIRotator::Describe(Type<UIRotator>& type)
{
    type.Field("_speed", &UIRotator::_speed);
}

void UIRotator::Tick()
{
    Owner().SetLocalRotation(Owner().LocalRotation() * Math::Euler(Owner().Forward() * _speed * Clock::DeltaTime()));
}

void SimpleMover::Describe(Type<SimpleMover>& type)
{
    type.Field("forward", &SimpleMover::forward);
    type.Field("curve", &SimpleMover::curve);
    type.Field("MoveTime", &SimpleMover::MoveTime);
    type.Field("speed", &SimpleMover::speed);
    type.Field("RandomFactorScale", &SimpleMover::RandomFactorScale);
}

void SimpleMover::Started()
{
    startPos = Owner().Position();
    // Drawn once, so the rounds of one object are equally long, while several objects can run out
    // of step.
    rnd = Random::Range(0.f, RandomFactorScale);
}

void SimpleMover::Tick()
{
    SceneObject& object = Owner();
    curTime += Clock::DeltaTime();
    // With a MoveTime of 10 and an rnd of 2, the curve is halfway after 6 seconds.
    object.SetLocalScale(Math::One * curve.Evaluate(curTime / (rnd + MoveTime)));
    object.SetPosition(object.Position() + object.ToWorldDirection(speed * forward));
    if (curTime > MoveTime + rnd) {
        // Returns to the place recorded in Started, so the drift does not build up over the
        // rounds.
        object.SetPosition(startPos);
        curTime = 0;
    }
}

} // namespace BrellowEngine
