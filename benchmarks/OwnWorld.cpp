/*
 * Switches components off on construction and on again on destruction. Only those found enabled
 * are remembered, so a component that was already off stays off afterwards.
 */
#include "benchmarks/OwnWorld.h"

#include "platform/scene/Scenes.h"

using namespace Platform;

OwnWorld::OwnWorld()
{
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        // Only what is kept across scenes belongs to no scene.
        if (!root->SceneName().empty())
            continue;
        for (const Handle<Component>& component : root->GetComponentsInChildren<Component>()) {
            if (component->IsEnabled()) {
                component->SetEnabled(false);
                _switchedOff.push_back(component);
            }
        }
    }
}

OwnWorld::~OwnWorld()
{
    for (const Handle<Component>& component : _switchedOff) {
        // A handle that has become empty during the case is skipped.
        if (component)
            component->SetEnabled(true);
    }
}
