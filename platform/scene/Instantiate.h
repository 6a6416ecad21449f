#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Copies a template or a live subtree, with its local pose, and remaps the references inside it. The copy is named
/// like the original with "(Clone)" after it. When it is active, its `Created` and `Enabled` hooks run inside the call.
Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent = {});

/// The same, placed in the world before its hooks run.
Handle<SceneObject> Instantiate(Handle<SceneObject> original, const Vec3& position, const Quat& rotation,
                                Handle<SceneObject> parent = {});

/// The component of `copy` that stands where `original` does on its own object.
Handle<Component> CounterpartOf(const Component& original, Handle<SceneObject> copy);

/// Copies the component's whole object, and returns the component's copy.
template <std::derived_from<Component> T>
Handle<T> Instantiate(Handle<T> original, Handle<SceneObject> parent = {})
{
    return CounterpartOf(*original, Instantiate(&original->Owner(), parent)).template As<T>();
}

template <std::derived_from<Component> T>
Handle<T> Instantiate(Handle<T> original, const Vec3& position, const Quat& rotation, Handle<SceneObject> parent = {})
{
    return CounterpartOf(*original, Instantiate(&original->Owner(), position, rotation, parent)).template As<T>();
}

} // namespace Platform
