#pragma once

#include "game/park/visitors/Character.h"

namespace Velmor {

/// Starts a behaviour on the character of its object, so that one placed in a scene acts at once.
class TestBehaviour : public Component {
public:
    static void Describe(Type<TestBehaviour>& type) { type.Field("_behaviour", &TestBehaviour::_behaviour); }

private:
    void Created() override
    {
        const Handle<Character> character = GetComponent<Character>();
        static_cast<PrefabPool::IPoolCallbacks&>(*character).OnInstantiated(nullptr);
        character->StartBehaviour(_behaviour);
    }

    EBehaviour _behaviour{};
};

} // namespace Velmor
