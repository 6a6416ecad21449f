#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"

namespace VantrixOrbiqSDK::GameObjectUtils {

/// The object's component of that class, which is added when there is none.
template <class T>
Handle<T> EnsureComponent(Handle<SceneObject> obj)
{
    RequireArgument(obj, "obj");
    return obj->GetOrAddComponent<T>();
}

/// The same, remembered in `store`.
template <class T>
Handle<T> EnsureComponent(Handle<SceneObject> obj, Handle<T>& store)
{
    RequireArgument(obj, "obj");
    if (!store)
        store = EnsureComponent<T>(obj);
    return store;
}

/// The names from the root down; empty without an object.
std::string GetGameObjectPath(Handle<SceneObject> obj, std::string_view separator = "/");

/// Skips those that are missing.
void SetGameObjectsActive(std::span<const Handle<SceneObject>> objects, bool active);

/// Clicks the object's button as a key would, if it accepts input.
void SimulateButtonPress(Handle<SceneObject> buttonObject);

} // namespace VantrixOrbiqSDK::GameObjectUtils
