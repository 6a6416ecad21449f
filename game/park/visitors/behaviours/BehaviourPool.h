#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "game/park/visitors/behaviours/BehaviourBase.h"

namespace Velmor {

/// Owns every behaviour for the whole run, and lends them to visitors. Its start-up job makes the first few.
class BehaviourPool : public Component, public InitialisationProxy::ITarget {
public:
    /// Null when there is no such kind.
    static BehaviourBase* GetBehaviourFromPool(EBehaviour behaviour);
    static void ReturnToPool(BehaviourBase& behaviour);
    static std::unique_ptr<BehaviourBase> CreateNewBehaviour(EBehaviour behaviour);

    void OnStartInitialising() override;

private:
    static constexpr size_t KIND_COUNT = static_cast<size_t>(EBehaviour::EXIT_PARK) + 1;

    static void Grow(EBehaviour behaviour);

    inline static std::vector<std::unique_ptr<BehaviourBase>> _allBehaviours;
    /// The free ones, by kind.
    inline static std::array<std::vector<BehaviourBase*>, KIND_COUNT> _behaviours;
    /// How many of each kind there are, taken or not.
    inline static std::array<size_t, KIND_COUNT> _made{};
};

} // namespace Velmor
