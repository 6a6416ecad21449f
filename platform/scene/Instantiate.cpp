/*
 * Copies a tree of scene objects in three passes. The first builds the objects and components and
 * notes which copy belongs to which original. The second copies the component fields and redirects
 * references that pointed inside the original tree. Only then is the copy woken, so its hooks find
 * it complete, and a position can still be set beforehand.
 */
#include "platform/scene/Instantiate.h"

#include "platform/scene/Listeners.h"
#include "platform/scene/TreeBuilder.h"

#include <unordered_map>

namespace Platform {
namespace {

/// A copy of a tree, asleep, whose references to the inside of the original point inside the copy.
class TreeCopy {
public:
    TreeCopy(const SceneObject& original, SceneObject* parent)
    {
        // The whole tree must be mapped before any field is redirected, since a component may
        // refer to an object that comes later in the tree.
        CopyObject(original, parent);
        _root->SetName(original.Name() + "(Clone)");
        for (const auto& [from, to] : _components) {
            Ref::ToObject(*to).CopyFrom(Ref::ToObject(*from));
            Remap(Ref::ToObject(*to));
        }
    }

    SceneObject& Root() const { return *_root; }

    Handle<SceneObject> Wake() const
    {
        // Held as a handle, because a hook that runs during the waking may destroy the new root.
        const Handle<SceneObject> root = _root;
        TreeBuilder::Wake({&_root, 1});
        return root;
    }

private:
    void CopyObject(const SceneObject& original, SceneObject* parent)
    {
        SceneObject& copy = TreeBuilder::AddObject(original.Name(), parent);
        // The first call makes the root, as children are copied further down.
        if (!_root)
            _root = &copy;
        _copies[&original] = &copy;
        TreeBuilder::SetActive(copy, original.IsActive());
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());

        for (const auto& component : original.Components()) {
            Component& added = TreeBuilder::AddComponent(copy, component->ActualType());
            added.SetEnabled(component->IsEnabled());
            _copies[component.get()] = &added;
            _components.emplace_back(component.get(), &added);
        }
        // When the parent lies inside the original tree, the new root appears among the children
        // being walked. Skipping it keeps the copy from copying itself without end.
        for (int i = 0; i < original.ChildCount(); ++i)
            if (&original.Child(i) != _root)
                CopyObject(original.Child(i), &copy);
    }

    Object* Mapped(Object* target) const
    {
        // Null, assets and objects outside the tree are not in the map and come back unchanged, so
        // the copy shares them with the original.
        const auto copy = _copies.find(target);
        return copy != _copies.end() ? copy->second : target;
    }

    void Remap(Ref value) const
    {
        switch (value.Kind()) {
        // A handle is redirected but not followed, so components that refer to each other cause no
        // endless recursion.
        case ETypeKind::HANDLE: value.PointAt(Mapped(value.Target())); break;
        case ETypeKind::LISTENERS:
            // Each binding holds a target of its own, so a listener on a button inside the tree
            // comes to call the copied component.
            for (ListenersBase::Binding& binding : value.As<ListenersBase>()->bindings)
                binding.target = Mapped(binding.target.Get());
            break;
        case ETypeKind::LIST:
        case ETypeKind::OPTIONAL:
        case ETypeKind::MAP:
            for (size_t i = 0, count = value.Count(); i < count; ++i)
                Remap(value.At(i));
            break;
        case ETypeKind::RECORD:
            // Walks up through the base types as well, so that inherited references are redirected
            // too.
            for (const TypeInfo* type = &value.Type(); type; type = type->base)
                for (const MemberInfo& member : type->members)
                    if (member.IsField())
                        Remap(value.Get(member));
            break;
        default: break;
        }
    }

    SceneObject* _root = nullptr;
    std::unordered_map<const Object*, Object*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

} // namespace

Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent)
{
    return TreeCopy(*original, parent.Get()).Wake();
}

Handle<SceneObject> Instantiate(Handle<SceneObject> original, const Vec3& position, const Quat& rotation,
                                Handle<SceneObject> parent)
{
    const TreeCopy copy(*original, parent.Get());
    // Placed before waking, so that Created and Enabled already see the final position.
    copy.Root().SetPositionAndRotation(position, rotation);
    return copy.Wake();
}

// Finds the match by its rank among components of exactly the same class, on the copy itself and
// not on its children. If the original is the second of its class, one comes earlier: the first
// match on the copy lowers the count from 1 to 0 and the second is returned. If the copy has too
// few, the result is null.
Handle<Component> CounterpartOf(const Component& original, Handle<SceneObject> copy)
{
    if (!copy)
        return nullptr;
    const auto isSameClass = [&](const auto& other) { return &other->ActualType() == &original.ActualType(); };
    const auto originals = original.Owner().Components();
    auto earlier = std::count_if(
        originals.begin(), std::ranges::find(originals, &original, &std::unique_ptr<Component>::get), isSameClass);
    // The class test comes first, so components of other classes do not use up the count.
    for (const auto& component : copy->Components())
        if (isSameClass(component) && earlier-- == 0)
            return component.get();
    return nullptr;
}

} // namespace Platform
