/*
 * Builds scenes from their plans and takes them down again, keeping the loaded names in load
 * order. A load plans first, unloads the old scenes if it is a single one, builds the objects
 * asleep, labels the roots with the scene's name and only then wakes them. The load spread over
 * frames ends in that same path. Each root's label is what later ties it to its scene when one is
 * unloaded, and the lookups pass over templates.
 */
#include "platform/scene/Scenes.h"

#include "platform/content/ContentPack.h"
#include "platform/content/ObjectReader.h"
#include "platform/scene/Destruction.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/TreeBuilder.h"

namespace Platform {
namespace {

std::vector<std::string> loadedNames;
std::string currentName;

} // namespace

void Scenes::Load(std::string_view sceneName, ELoadMode mode)
{
    // The name may belong to something that the load destroys.
    const std::string name(sceneName);
    // Planned before anything is unloaded, so a plan that throws leaves the old scenes as they
    // were.
    const std::vector<ObjectPlan>& plans = PlanScene(name);
    if (mode == ELoadMode::SINGLE) {
        UnloadAll(loadedNames);
        currentName = name;
    }

    const std::vector<SceneObject*> roots = BuildObjects(plans);
    for (SceneObject* root : roots)
        TreeBuilder::PutInScene(*root, name);
    // Listed before the objects wake, so a hook that runs then can already unload this scene by
    // name.
    loadedNames.push_back(name);
    TreeBuilder::Wake(roots);
    OnLoaded.Raise(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, ELoadMode mode)
{
    auto load = std::make_shared<SceneLoad>();
    LoadOverFrames(std::move(name), mode, load).Start();
    return load;
}

Routine Scenes::LoadOverFrames(std::string name, ELoadMode mode, std::shared_ptr<SceneLoad> load)
{
    co_await NextFrame();
    // A failed plan is only noted here. The posted call then skips the load, so the old scene
    // stays, but it still sets the progress to 1, which ends the wait of whoever watches it.
    load->_hasFailed = !Guarded([&] { PlanScene(name); });
    load->_progress = 0.5f;
    FrameLoop::Post([name, mode, load] {
        load->_hasFailed = load->_hasFailed || !Guarded([&] { Load(name, mode); });
        load->_progress = 1;
    });
}

void Scenes::Unload(std::string_view name)
{
    if (std::ranges::count(loadedNames, name) > 0)
        UnloadAll({std::string(name)});
}

// The names come by value because a single load passes `loadedNames` itself, and the loop at the
// end erases from that list.
void Scenes::UnloadAll(std::vector<std::string> names)
{
    // When all loaded scenes go, the label no longer matters, and a root whose scene is not in the
    // list goes too. With "A" and "B" loaded, unloading "A" takes only the roots labelled "A";
    // with "A" alone it takes every root that is not kept, a template or already being destroyed.
    const bool isEverything = names == loadedNames;
    const auto collect = [&] {
        std::vector<Handle<Object>> doomed;
        for (const auto& root : SceneObject::Roots())
            if (!root->_isKept && !root->_isTemplate && !root->_isBeingDestroyed &&
                (isEverything || std::ranges::count(names, root->_sceneName) > 0))
                doomed.push_back(root.get());
        return doomed;
    };
    Destruction::RunRound(collect());
    // What the last hooks created belongs to the old scene too.
    Destruction::RunRound(collect());

    for (const std::string& name : names) {
        std::erase(loadedNames, name);
        OnUnloaded.Raise(name);
    }
}

std::vector<std::string> Scenes::Names()
{
    std::vector<std::string> names;
    for (const std::filesystem::path file : ContentPack::List("scenes"))
        if (file.parent_path() == "scenes" && file.extension() == ".yaml")
            names.push_back(file.stem());
    return names;
}

const std::string& Scenes::CurrentName()
{
    return currentName;
}

std::vector<Handle<SceneObject>> Scenes::Roots()
{
    std::vector<Handle<SceneObject>> roots;
    for (const auto& root : SceneObject::Roots())
        if (!root->_isTemplate)
            roots.push_back(root.get());
    return roots;
}

Handle<SceneObject> Scenes::Find(std::string_view path)
{
    const std::string_view firstName = path.substr(0, path.find('/'));
    std::vector<Handle<SceneObject>> candidates = Roots();
    // Breadth first: children join the end of the list while it is walked, which is why it goes by
    // index. For "Boat/Mast", each active "Boat" is asked for "/Mast", and one without it does not
    // end the search. An inactive object is passed over with all below it.
    for (size_t i = 0; i < candidates.size(); ++i) {
        const SceneObject& object = *candidates[i];
        if (!object.IsActiveInHierarchy())
            continue;
        if (object.Name() == firstName)
            if (const auto found = object.Find(path.substr(firstName.size())); found && found->IsActiveInHierarchy())
                return found;
        for (int child = 0; child < object.ChildCount(); ++child)
            candidates.push_back(&object.Child(child));
    }
    return nullptr;
}

void Scenes::Search(EInactive inactive, SceneObject::Visitor visit, void* data)
{
    for (const auto& root : SceneObject::Roots()) {
        if (root->_isTemplate || (inactive == EInactive::SKIP && !root->_isActiveInHierarchy))
            continue;
        // A true result means that the visitor has had enough, so the remaining roots are not
        // visited.
        if (root->Search(SceneObject::EReach::CHILDREN, inactive, visit, data))
            return;
    }
}

} // namespace Platform
