/*
 * Lends behaviours by kind from free lists that grow when they run dry. Every object is owned by
 * _allBehaviours and never freed here; the lists hold plain pointers, which stay valid as the
 * owning vector grows because each object has its own allocation. GetBehaviourFromPool takes one
 * out, and BehaviourBase::OnEndBehaviour brings it back.
 */
#include "game/park/visitors/behaviours/BehaviourPool.h"

#include "game/park/visitors/behaviours/QueueBehaviours.h"
#include "game/park/visitors/behaviours/WalkingBehaviours.h"
#include "game/park/visitors/behaviours/WatchingBehaviours.h"

namespace Velmor {
namespace {

constexpr int INITIAL_POOL_SIZE = 10;

} // namespace

void BehaviourPool::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    // Starts at 1 to pass over NULL_, which has no class.
    for (size_t kind = 1; kind < KIND_COUNT; ++kind) {
        // Counts calls to Grow, each of which doubles the kind: from empty, ten calls give 1, 2, 4
        // and so on up to 512.
        for (int i = 0; i < INITIAL_POOL_SIZE; ++i)
            Grow(static_cast<EBehaviour>(kind));
    }
    _initState = InitialisationState::FINISHED;
}

BehaviourBase* BehaviourPool::GetBehaviourFromPool(EBehaviour behaviour)
{
    const auto kind = static_cast<size_t>(behaviour);
    if (behaviour == EBehaviour::NULL_ || kind >= KIND_COUNT)
        return nullptr;

    if (_behaviours[kind].empty())
        Grow(behaviour);
    // Grow adds at least one, so the list cannot be empty here.
    BehaviourBase* taken = _behaviours[kind].back();
    _behaviours[kind].pop_back();
    taken->Initialise();
    return taken;
}

void BehaviourPool::ReturnToPool(BehaviourBase& behaviour)
{
    // Each loan must come back once: an object listed twice would be lent to two visitors at the
    // same time.
    _behaviours[static_cast<size_t>(behaviour._pBehaviour())].push_back(&behaviour);
}

// Doubling, as a list grows, so that a crowd at a ride reaches the most that it will ever need after a few rounds.
void BehaviourPool::Grow(EBehaviour behaviour)
{
    const size_t made = std::max<size_t>(_made[static_cast<size_t>(behaviour)], 1);
    for (size_t i = 0; i < made; ++i)
        ReturnToPool(*_allBehaviours.emplace_back(CreateNewBehaviour(behaviour)));
    _made[static_cast<size_t>(behaviour)] += made;
}

std::unique_ptr<BehaviourBase> BehaviourPool::CreateNewBehaviour(EBehaviour behaviour)
{
    // A new kind needs its case here, since Grow uses the result without a test. The object must
    // also report the same kind, or it would land in another list.
    switch (behaviour) {
    case EBehaviour::QUEUE: return std::make_unique<BehaviourQueue>();
    case EBehaviour::STAND_VIEWING_POINT: return std::make_unique<BehaviourStandViewingPoint>();
    case EBehaviour::ROAM_PARK: return std::make_unique<BehaviourRoamPark>();
    case EBehaviour::RIDE_ATTRACTION: return std::make_unique<BehaviourRideAttraction>();
    case EBehaviour::WALK_THROUGH: return std::make_unique<BehaviourWalkThrough>();
    case EBehaviour::QUEUE_ATTRACTION: return std::make_unique<BehaviourQueueAttraction>();
    case EBehaviour::WAIT_FOR_QUEUE_SPACE: return std::make_unique<BehaviourWaitForQueueSpace>();
    case EBehaviour::WATCH_STAR_SHOW: return std::make_unique<BehaviourWatchStarShow>();
    case EBehaviour::RUN_TO_EVENT: return std::make_unique<BehaviourRunToEvent>();
    case EBehaviour::WALK_TO_AREA: return std::make_unique<BehaviourWalkToArea>();
    case EBehaviour::EXIT_PARK: return std::make_unique<BehaviourExitPark>();
    default: return nullptr;
    }
}

} // namespace Velmor
