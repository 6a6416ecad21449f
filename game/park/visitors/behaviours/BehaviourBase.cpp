/*
 * Holds what all behaviours share: the visitor they serve, the finished flag and the return to the
 * pool. OnStart binds a visitor and clears the flag, so overrides call it first. OnEndBehaviour
 * sets the flag and gives the object back, so overrides call it last.
 */
#include "game/park/visitors/behaviours/BehaviourBase.h"

#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/visitors/Character.h"
#include "game/park/visitors/behaviours/BehaviourPool.h"

namespace Velmor {

bool BehaviourBase::_pRequiresUpdate() const
{
    using enum EBehaviour;
    constexpr std::array KINDS{QUEUE,        STAND_VIEWING_POINT, RIDE_ATTRACTION,
                               WALK_THROUGH, QUEUE_ATTRACTION,    WAIT_FOR_QUEUE_SPACE};
    return std::ranges::count(KINDS, _behaviour) > 0;
}

void BehaviourBase::Initialise()
{
    _character = {};
    _areaItem = {};
}

void BehaviourBase::OnStart(Handle<Character> character, const BehaviourParameters&)
{
    _character = character;
    _areaItem = character->_pAreaItem();
    _isFinished = false;
}

void BehaviourBase::OnEndBehaviour()
{
    _isFinished = true;
    BehaviourPool::ReturnToPool(*this);
}

void BehaviourBase::MoveTo(Vec3 destination, bool isExact, bool isRunning)
{
    // By the time of the arrival, this behaviour may be serving another visitor.
    const auto onArrival = [this, walker = _character.Get()] {
        // The flag alone is not enough: once the object is lent to a second visitor it is clear
        // again, and only the walker tells the first one's late arrival apart.
        if (!_isFinished && _character.Get() == walker)
            OnCharacterReachedDestination();
    };
    _character->SetDestination(destination, {this, onArrival}, isExact, isRunning);
}

void BehaviourBase::TurnTowards(Quat rotation, float speed)
{
    SceneObject& body = _character->Owner();
    // Covers a share of the remaining turn, so it slows towards the end: speed 2 at 60 frames a
    // second closes a thirtieth per frame.
    body.SetRotation(Math::Lerp(body.Rotation(), rotation, Clock::DeltaTime() * speed));
}

} // namespace Velmor
