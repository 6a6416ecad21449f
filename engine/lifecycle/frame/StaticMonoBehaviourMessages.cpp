/*
 * Raises both static events from one component's tick, on an object that outlives its scene.
 */
#include "engine/lifecycle/frame/StaticMonoBehaviourMessages.h"

namespace BrellowEngine {

class StaticMonoBehaviourMessages::Driver : public Component {
    void Created() override { Owner().KeepAcrossScenes(); }

    void Tick() override
    {
        // Swapped out first, so that handlers added meanwhile land in a fresh event.
        std::exchange(_OnNextUpdate, {}).Raise();
        _OnUpdate.Raise();
    }
};

void StaticMonoBehaviourMessages::Init()
{
    SceneObject::Create("StaticMonoBehaviourMessages")->AddComponent<Driver>();
}

} // namespace BrellowEngine
