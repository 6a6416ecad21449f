#pragma once

#include "platform/scene/Object.h"

#include <vector>

namespace Platform {

class Component;
class SceneObject;

/// Destroys in rounds. Within a round every `Disabled` runs, then every `Destroyed`, and only then do the handles die.
class Destruction {
public:
    static void RunRound(const std::vector<Handle<Object>>& doomed);
    /// Destroys what was asked for during the frame, and frees the memory of all that is dead.
    static void EndFrame();
    static void DestroyEverything();

private:
    static void RunLastHooks(const std::vector<SceneObject*>& trees, const std::vector<Component*>& components);
    static void EndTracking(SceneObject& tree);
    static void Retire(Component& component);
};

} // namespace Platform
