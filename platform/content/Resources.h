#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

/// Finds content by name. A name is a path in the pack without its extension ("data/global"), or a key of
/// `resources.yaml`, which gives short names to paths. Anything may be missing; a file with a fault throws.
namespace Platform::Resources {

Handle<Asset> LoadAsset(std::string_view name, const TypeInfo& type);
Handle<SceneObject> LoadTemplate(std::string_view name);

/// An asset, a template, or the component of that class on a template's root. Everyone gets the same one.
template <class T>
Handle<T> Load(std::string_view name)
{
    if constexpr (std::is_base_of_v<Asset, T>) {
        return LoadAsset(name, TypeOf<T>()).template As<T>();
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        return LoadTemplate(name);
    } else {
        const Handle<SceneObject> root = LoadTemplate(name);
        return root ? root->GetComponent<T>() : nullptr;
    }
}

/// A text file, named with its extension or without ".txt", ".json" or ".csv".
std::optional<std::string> LoadText(std::string_view name);

/// Makes content read this YAML value for `Type.field` wherever it loads that type. Throws `ContentError` when the
/// assignment ("Type.field=VALUE") names no such field or the value does not fit.
void Override(std::string_view assignment);

} // namespace Platform::Resources
