#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class ELoadMode { SINGLE, ADDITIVE };

/// An asynchronous scene load. Routines and tasks can await it.
class SceneLoad {
public:
    bool IsDone() const { return _progress >= 1; }
    /// It is done, but the scene could not be built. The reason has been logged.
    bool HasFailed() const { return _hasFailed; }
    float Progress() const { return _progress; }

private:
    friend class Scenes;

    float _progress = 0;
    bool _hasFailed = false;
};

/// The loaded scenes. A scene named "OceanBay" is the list of objects in `scenes/OceanBay.yaml`.
class Scenes {
public:
    /// A single load destroys the old scenes completely, apart from what is kept. Every object of the new one is then
    /// built, with its fields and references, before the first hook runs. Throws `ContentError` for a bad file.
    static void Load(std::string_view name, ELoadMode mode = ELoadMode::SINGLE);
    /// Reads the files in one frame while the old scene runs, and swaps the scenes at the start of the next.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, ELoadMode mode = ELoadMode::SINGLE);
    /// Destroys the objects of one scene.
    static void Unload(std::string_view name);

    /// Every scene of the content pack, in alphabetical order.
    static std::vector<std::string> Names();
    /// The scene of the last single load, which objects made by code join.
    static const std::string& CurrentName();

    static std::vector<Handle<SceneObject>> Roots();
    /// The first active object with that name, or with that path from an object of the first name.
    static Handle<SceneObject> Find(std::string_view path);

    /// The first component of a class or interface in all scenes.
    template <class T>
    static Handle<T> FindComponent(EInactive inactive = EInactive::SKIP)
    {
        Handle<T> found;
        Search(inactive, &SceneObject::TakeFirst<T>, &found);
        return found;
    }
    template <class T>
    static std::vector<Handle<T>> FindComponents(EInactive inactive = EInactive::SKIP)
    {
        std::vector<Handle<T>> found;
        Search(inactive, &SceneObject::TakeAll<T>, &found);
        return found;
    }

    /// With the scene's name, after its `Created` and `Enabled` hooks.
    inline static Event<const std::string&> OnLoaded;
    inline static Event<const std::string&> OnUnloaded;

private:
    static void Search(EInactive inactive, SceneObject::Visitor visit, void* data);
    static Routine LoadOverFrames(std::string name, ELoadMode mode, std::shared_ptr<SceneLoad> load);
    static void UnloadAll(std::vector<std::string> names);
};

} // namespace Platform
