#pragma once

#include "engine/core/Prelude.h"

// Scene objects and their components.
namespace BrellowEngine::Extensions {

/// The object's component of that class; one that has to be added is first passed to `onNewComponent`.
template <class T>
Handle<T> EnsureComponent(SceneObject& obj, const std::function<void(T&)>& onNewComponent = {})
{
    if (const Handle<T> existing = obj.GetComponent<T>())
        return existing;
    const Handle<T> added = obj.AddComponent<T>();
    if (onNewComponent)
        onNewComponent(*added);
    return added;
}

template <class T>
Handle<T> EnsureComponent(const Component& bhv, const std::function<void(T&)>& onNewComponent = {})
{
    return EnsureComponent<T>(bhv.Owner(), onNewComponent);
}

/// Copies a template and gives the copy's component. A copy without one stays in the scene.
template <class T>
Handle<T> Instantiate(Handle<SceneObject> original)
{
    const Handle<SceneObject> copy = Platform::Instantiate(original);
    const Handle<T> component = copy->GetComponent<T>();
    if (!component)
        Log::Error("Object \"{0}\" does not have component \"{1}\" attached", copy->Name(), TypeOf<T>().name);
    return component;
}

/// Logs an error when there is no such template.
Handle<SceneObject> LoadPrefab(std::string_view prefabName);

template <class T>
Handle<T> Instantiate(std::string_view prefabName)
{
    const Handle<SceneObject> original = LoadPrefab(prefabName);
    return original ? Extensions::Instantiate<T>(original) : nullptr;
}

/// Destroys the object at the end of the frame, and clears the handle now.
void hardDestroyGameObject(Handle<SceneObject>& objectToDestroy);

/// "/Root/Child".
std::string GetFullName(const SceneObject& gob, std::string_view separator = "/");
inline std::string GetFullName(const Component& component, std::string_view separator = "/")
{
    return GetFullName(component.Owner(), separator);
}

// Inactive descendants included.
void SetLayerRecursively(SceneObject& targ, int layer);
void SetTagRecursively(SceneObject& targ, const std::string& tag);

/// By name or relative path, at any depth; an object's own children come before theirs.
Handle<SceneObject> FindChildDeep(const SceneObject& targ, std::string_view name);
/// Depth first, the parent included. The list is valid until the next call.
const std::vector<Handle<SceneObject>>& FindChildrenWithTag(Handle<SceneObject> parent, std::string_view tag);

bool IsInfrontOf(const SceneObject& targ, const SceneObject& other, float distanceOffset = 0);

// From an object's own space to its parent's.
Vec3 LocalTransformPoint(const SceneObject& t, Vec3 p);
Vec3 LocalTransformVector(const SceneObject& t, Vec3 v);
Vec3 LocalTransformDirection(const SceneObject& t, Vec3 d);

} // namespace BrellowEngine::Extensions
