/*
 * Keeps the scene as a tree in which an object is owned by its parent's `_children`, or by
 * `Roots()` when it has no parent. `StructureChanged` raises a version on the changed object and
 * its ancestors. Activity is settled in two steps: flags are written through whole subtrees, then
 * the affected components catch up. Hooks may change the tree meanwhile, so that loop works from
 * handles and indices.
 */
#include "platform/scene/SceneObject.h"

#include "platform/base/Text.h"
#include "platform/scene/Scenes.h"

namespace Platform {

void SceneObject::Describe(Type<SceneObject>& type)
{
    type.Property("name", &SceneObject::Name, &SceneObject::SetName);
    type.Property("tag", &SceneObject::Tag, &SceneObject::SetTag);
    type.Property("layer", &SceneObject::Layer, &SceneObject::SetLayer);
    type.Property("active", &SceneObject::IsActive, &SceneObject::SetActive);
    type.Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    type.Property("rotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation);
    type.Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale);
    type.Method("SetActive", &SceneObject::SetActive);
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent)
{
    SceneObject& object = CreateAsleep(std::move(name), parent.Get());
    object.RefreshActivity();
    return &object;
}

SceneObject& SceneObject::CreateAsleep(std::string name, SceneObject* parent)
{
    std::unique_ptr<SceneObject> created(new SceneObject);
    SceneObject& object = *created;
    object._name = std::move(name);
    // Must be set before `Siblings()` is asked, which picks the owning list by it.
    object._parent = parent;
    if (!parent)
        object._sceneName = Scenes::CurrentName();
    object.Siblings().push_back(std::move(created));
    object.StructureChanged();
    return object;
}

// Defined here because the header only declares `Component`, whose whole class is needed to free
// `_components`.
SceneObject::~SceneObject() = default;

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Roots()
{
    static auto& roots = *new std::vector<std::unique_ptr<SceneObject>>;
    return roots;
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw std::out_of_range("A layer is a number from 0 to 31");
    _layer = layer;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_isActive, active) == active)
        return;
    StructureChanged();
    RefreshActivity();
}

void SceneObject::KeepAcrossScenes()
{
    Root()._isKept = true;
    Root()._sceneName.clear();
}

void SceneObject::RefreshActivity()
{
    SceneObject* const self = this;
    RefreshActivity({&self, 1});
}

void SceneObject::RefreshActivity(std::span<SceneObject* const> trees)
{
    // One stack serves nested activations, so that switching an object on or off allocates nothing.
    static auto& affected = *new std::vector<Handle<Component>>;
    // A nested call works above its own mark and cuts the stack back to it. With three handles
    // queued here, a hook that queues two more puts them at 3 and 4, and they are gone before this
    // loop goes on.
    const size_t first = affected.size();
    for (SceneObject* tree : trees)
        tree->UpdateActivityFlags(affected);
    for (size_t i = first, end = affected.size(); i < end; ++i)
        if (Component* component = affected[i].Get())
            component->CatchUp();
    affected.resize(first);
}

void SceneObject::UpdateActivityFlags(std::vector<Handle<Component>>& affected)
{
    // For a root, `_isTemplate` takes the place of the parent's flag. Parents are written before
    // their children, who read that flag here.
    const bool active = _isActive && !_isBeingDestroyed && (_parent ? _parent->_isActiveInHierarchy : !_isTemplate);
    // A tree that is destroyed from inside its own deactivation still has hooks to run.
    if (std::exchange(_isActiveInHierarchy, active) == active && active)
        return;
    // Routines end during this walk, before the hooks that it queues. When switching off, only
    // components still marked as between enabled and disabled are queued.
    for (const auto& component : _components) {
        if (!active)
            component->StopAllRoutines();
        if (active || component->_isBetweenEnabledAndDisabled)
            affected.push_back(component.get());
    }
    for (const auto& child : _children)
        child->UpdateActivityFlags(affected);
}

SceneObject& SceneObject::Root() const
{
    return _parent ? _parent->Root() : const_cast<SceneObject&>(*this);
}

void SceneObject::SetParent(Handle<SceneObject> parent, EKeep keep)
{
    if (parent.Get() == _parent || !TrackingId().IsAlive())
        return;
    if (parent && parent->IsUnder(*this))
        throw std::logic_error("'" + Path() + "' cannot be moved below itself");

    // Read now, since they are worked out through the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    // Only a root's copies of these count, so an object about to become a root takes them over
    // while it can still reach the old one.
    if (!parent) {
        _sceneName = Root()._sceneName;
        _isKept = Root()._isKept;
        _isTemplate = Root()._isTemplate;
    }
    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent.Get();
    Siblings().push_back(std::move(self));
    StructureChanged();
    PoseChanged();

    if (keep == EKeep::WORLD_POSE) {
        const Vec3 parentScale = _parent ? _parent->WorldScale() : Math::One;
        // A world scale of 6 below a parent scaled by 2 becomes a local 3. An axis on which the
        // parent's scale is 0 has no answer, and keeps its local scale.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0)
                _localScale[axis] = scale[axis] / parentScale[axis];
        SetPositionAndRotation(position, rotation);
    }
    // Comes last, so that hooks see the final place and pose.
    RefreshActivity();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const
{
    return _parent ? _parent->_children : Roots();
}

// The caller must hold the result: it is the object's only owner until it is put in another list.
std::unique_ptr<SceneObject> SceneObject::Detach()
{
    // Stale before it goes, so that the parent's count of fresh children stays true.
    PoseChanged();
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    // Raised while `_parent` still leads to the old ancestors. `SetParent` raises it again for the
    // new ones.
    StructureChanged();
    _parent = nullptr;
    return self;
}

std::vector<Handle<SceneObject>> SceneObject::Children() const
{
    std::vector<Handle<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const
{
    auto* object = const_cast<SceneObject*>(this);
    // Empty steps are dropped: "/Shop//Buy" is the same as "Shop/Buy", and an empty path finds the
    // object itself.
    for (const std::string& step : Text::Split(path, '/', Text::Empty::Drop)) {
        if (step == "..") {
            object = object->_parent;
        } else if (step != ".") {
            // Among equal names the first sibling wins. An unknown name, or a step above the root,
            // ends in an empty handle.
            const auto child = std::ranges::find(object->_children, step, &SceneObject::_name);
            object = child != object->_children.end() ? child->get() : nullptr;
        }
        if (!object)
            break;
    }
    return object;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!TrackingId().IsAlive())
        return;
    const auto first = Siblings().begin();
    const int from = SiblingIndex(), to = std::clamp(index, 0, static_cast<int>(Siblings().size()) - 1);
    if (from == to)
        return;
    // With A B C D, moving 1 to 3 gives A C D B, and moving 3 to 1 gives A D B C. The others keep
    // their order.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    StructureChanged();
}

void SceneObject::StructureChanged()
{
    for (SceneObject* object = this; object; object = object->_parent)
        ++object->_structureVersion;
}

Handle<Component> SceneObject::AddComponent(const TypeInfo& type)
{
    const Handle<Component> component = &AttachBlank(type);
    Wake(*component);
    return component;
}

// Sets owner, type and number before any hook can run, but leaves the waking to the caller. The
// reference is to the component itself, so it outlasts a reallocation of the list.
Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type)
{
    static uint64_t creationCount = 0;
    component->_actualType = &type;
    component->_sceneObject = this;
    component->_creationNumber = ++creationCount;
    StructureChanged();
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::AttachBlank(const TypeInfo& type)
{
    if (!type.create || !type.toObject)
        throw std::logic_error(type.name + " is not a component that can be made without arguments");
    // Owned as an `Object` until the cast has proved its class, so one of the wrong class is freed
    // when this throws.
    std::unique_ptr<Object> created(type.toObject(type.create()));
    if (!dynamic_cast<Component*>(created.get()))
        throw std::logic_error(type.name + " is not a component");
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(created.release())), type);
}

void SceneObject::Wake(Component& component)
{
    component.CatchUp();
}

bool SceneObject::Search(EReach reach, EInactive inactive, Visitor visit, void* data) const
{
    // Only this object's components are passed over. The climb goes on, as an ancestor may be
    // active.
    const bool isSkipped = reach == EReach::PARENTS && inactive == EInactive::SKIP && !_isActiveInHierarchy;
    if (!isSkipped)
        for (const auto& component : _components)
            if (visit(*component, data))
                return true;

    if (reach == EReach::PARENTS)
        return _parent && _parent->Search(reach, inactive, visit, data);
    // Tests each child's own switch and not its state in the hierarchy, so a search that starts in
    // an inactive tree still finds what is switched on below.
    if (reach == EReach::CHILDREN)
        for (const auto& child : _children)
            if ((child->_isActive || inactive == EInactive::INCLUDE) && child->Search(reach, inactive, visit, data))
                return true;
    return false;
}

bool SceneObject::CallMethod(std::string_view method, Ref argument)
{
    bool found = false;
    // Goes by index, because a called method may add components, which are then asked for the
    // method as well.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (const MethodInfo* info = component.ActualType().FindMethod(method)) {
            found = true;
            Guarded([&] { Ref::ToObject(component).Call(*info, argument); });
        }
    }
    return found;
}

bool SceneObject::CallMethodUpwards(std::string_view method, Ref argument)
{
    const bool found = CallMethod(method, argument);
    // `found` stands last, so the ancestors are called even when this object had the method.
    return (_parent && _parent->CallMethodUpwards(method, argument)) || found;
}

} // namespace Platform
