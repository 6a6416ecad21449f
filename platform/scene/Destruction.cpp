/*
 * Takes objects out of the program in two steps: a round runs their last hooks and ends their
 * tracking, and their memory is freed later. Destroy only queues a request for EndFrame, while
 * DestroyNow runs a round at once. Both kinds of round move the remains to the dead list, so code
 * that is still on the stack of a destroyed object keeps valid memory until EndFrame clears it.
 */
#include "platform/scene/Destruction.h"

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scheduler.h"

namespace Platform {
namespace {

// Never destroyed: class-wide state may ask for a destruction as the process ends.
auto& requested = *new std::vector<Handle<Object>>;
auto& dead = *new std::vector<std::unique_ptr<Object>>;

} // namespace

const TypeInfo& Object::ActualType() const
{
    // A missing type means a scene object; an asset gets its type in Asset::Adopt.
    return _actualType ? *_actualType : TypeOf<SceneObject>();
}

void Destroy(Handle<Object> object)
{
    if (object)
        requested.push_back(object);
}

void DestroyNow(Handle<Object> object)
{
    Destruction::RunRound({object});
}

void Destruction::RunRound(const std::vector<Handle<Object>>& doomed)
{
    std::vector<SceneObject*> trees;
    std::vector<Component*> components;
    std::vector<std::unique_ptr<Asset>> assets;
    for (const Handle<Object>& object : doomed) {
        // Setting the mark while testing it means that an object listed twice, or already taken by
        // an outer round, is taken once.
        if (const auto tree = object.As<SceneObject>(); tree && !std::exchange(tree->_isBeingDestroyed, true))
            trees.push_back(tree.Get());
        else if (const auto part = object.As<Component>(); part && !std::exchange(part->_isBeingDestroyed, true))
            components.push_back(part.Get());
        else if (auto asset = object.As<Asset>() ? object.As<Asset>()->Release() : nullptr)
            assets.push_back(std::move(asset));
    }

    SceneObject::RefreshActivity(trees);
    // With the mark set, CatchUp finds that the component should not run, and so calls Disabled if
    // it was enabled.
    for (Component* component : components)
        component->CatchUp();
    RunLastHooks(trees, components);
    for (const auto& asset : assets)
        Guarded([&] { asset->Destroyed(); });

    // A hook may have finished off any of these in a round of its own.
    for (Component* component : components)
        if (component->TrackingId().IsAlive())
            Retire(*component);
    for (SceneObject* tree : trees) {
        if (tree->TrackingId().IsAlive()) {
            EndTracking(*tree);
            dead.push_back(tree->Detach());
        }
    }
    for (auto& asset : assets) {
        asset->EndTracking();
        dead.push_back(std::move(asset));
    }
}

void Destruction::RunLastHooks(const std::vector<SceneObject*>& trees, const std::vector<Component*>& components)
{
    // A hook may move more objects into a tree that is going, so look again until nobody is left.
    for (bool anyLeft = true; anyLeft;) {
        // Collected afresh on each pass as handles, because a hook may destroy components that
        // come later in the list.
        std::vector<Handle<Component>> all(components.begin(), components.end());
        for (SceneObject* tree : trees)
            tree->Search(SceneObject::EReach::CHILDREN, EInactive::INCLUDE, &SceneObject::TakeAll<Component>, &all);

        anyLeft = false;
        for (const Handle<Component>& component : all) {
            if (!component || component->_lifeStage == Component::EStage::DESTROYED)
                continue;
            anyLeft = true;
            // The stage is set before the hook, so a nested round passes this component over. One
            // that is still BUILT never had Created and gets no Destroyed, but it is marked too,
            // or the outer loop would not end.
            if (std::exchange(component->_lifeStage, Component::EStage::DESTROYED) != Component::EStage::BUILT)
                Guarded([&] { component->Destroyed(); });
        }
    }
}

void Destruction::EndTracking(SceneObject& tree)
{
    for (const auto& component : tree._components)
        component->EndTracking();
    for (const auto& child : tree._children)
        EndTracking(*child);
    tree.EndTracking();
}

void Destruction::Retire(Component& component)
{
    auto& siblings = component.Owner()._components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    component.EndTracking();
    // Kept in the dead list before its slot is erased; that is also why its owner can still be
    // asked for below.
    dead.push_back(std::move(*place));
    siblings.erase(place);
    component.Owner().StructureChanged();
}

void Destruction::EndFrame()
{
    // Repeats because hooks may request more, and because freeing an object may do so too: an
    // Owned member queues its target as it is destroyed. Both lists are swapped out before use, so
    // such additions land in a fresh list for the next turn.
    while (!requested.empty() || !dead.empty()) {
        RunRound(std::exchange(requested, {}));
        // A routine's locals may still point into its component.
        Scheduler::DropEnded();
        std::exchange(dead, {}).clear();
    }
}

void Destruction::DestroyEverything()
{
    // Last hooks may create objects again; a few rounds settle that without looping for ever.
    constexpr int ROUNDS = 8;
    for (int round = 0; round < ROUNDS && !SceneObject::Roots().empty(); ++round) {
        // Destroy only queues, so the list of roots does not change while it is walked.
        for (const auto& root : SceneObject::Roots())
            Destroy(root.get());
        EndFrame();
    }
    // Assets go after the objects, whose last hooks may still use them.
    for (const Handle<Asset>& asset : Asset::All())
        Destroy(asset);
    EndFrame();
}

} // namespace Platform
