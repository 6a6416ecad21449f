#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Builds objects without running a hook, so that a whole tree has its fields and references before it wakes.
class TreeBuilder {
public:
    static SceneObject& AddObject(std::string name, SceneObject* parent)
    {
        return SceneObject::CreateAsleep(std::move(name), parent);
    }
    static Component& AddComponent(SceneObject& object, const TypeInfo& type) { return object.AttachBlank(type); }
    static void SetActive(SceneObject& object, bool active) { object._isActive = active; }
    static void PutInScene(SceneObject& root, std::string scene) { root._sceneName = std::move(scene); }
    static void MakeTemplate(SceneObject& root)
    {
        root._isTemplate = true;
        root._sceneName.clear();
    }

    static void Wake(std::span<SceneObject* const> trees) { SceneObject::RefreshActivity(trees); }
};

} // namespace Platform
