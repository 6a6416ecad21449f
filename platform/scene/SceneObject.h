#pragma once

#include "platform/base/Math.h"
#include "platform/content/Type.h"

#include <memory>
#include <span>
#include <vector>

namespace Platform {

class Component;

/// Whether a search looks at inactive objects too.
enum class EInactive { SKIP, INCLUDE };

/// What an object keeps when it moves to another parent.
enum class EKeep { WORLD_POSE, LOCAL_POSE };

/// A named place in the scene's tree, with a pose and components. There is no separate transform: a reference to a
/// place is a `Handle<SceneObject>`. Space is left-handed: x right, y up, z forward.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new active object, at its parent's origin or at the root of the current scene.
    static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// 0 to 31. Cameras and rays choose by a mask of layers.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Activity

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Runs the hooks of every component that this changes, inside the call.
    void SetActive(bool active);
    /// Its whole tree survives scene loads.
    void KeepAcrossScenes();
    /// The name of the scene that its tree belongs to; empty when it is kept across loads, or a template.
    const std::string& SceneName() const { return Root()._sceneName; }
    /// Templates are in no scene and never active. They are there to be copied with `Instantiate`.
    bool IsTemplate() const { return Root()._isTemplate; }

    // The tree

    Handle<SceneObject> Parent() const { return _parent; }
    SceneObject& Root() const;
    void SetParent(Handle<SceneObject> parent, EKeep keep = EKeep::WORLD_POSE);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Makes room for that many more children, for an object that will often adopt a few from a pool.
    void ReserveChildren(int more) { _children.reserve(_children.size() + static_cast<size_t>(std::max(more, 0))); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
    /// A copy, which stays safe while the tree changes.
    std::vector<Handle<SceneObject>> Children() const;
    /// By a relative path of names, "." and "..", active or not.
    Handle<SceneObject> Find(std::string_view path) const;
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// Changes whenever anything at or below it is added, removed, moved in the tree, activated or enabled.
    uint32_t StructureVersion() const { return _structureVersion; }

    // The pose

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return _parent ? Vec3(WorldMatrix()[3]) : _localPosition; }
    Quat Rotation() const;
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
    void LookAt(const Vec3& point, const Vec3& up = {0, 1, 0});

    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

    const Mat4& WorldMatrix() const;
    Mat4 InverseWorldMatrix() const;
    Vec3 ToWorldPoint(const Vec3& local) const;
    Vec3 ToLocalPoint(const Vec3& world) const;
    /// Directions are turned, not scaled.
    Vec3 ToWorldDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 ToLocalDirection(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }
    /// Changes whenever the world matrix has.
    uint32_t PoseVersion() const;

    // Components. T is a class or an interface.

    /// On an active object the component's `Created` and `Enabled` run inside the call.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Handle<T> handle = component.get();
        Wake(Attach(std::move(component), TypeOf<T>()));
        return handle;
    }
    Handle<Component> AddComponent(const TypeInfo& type);

    template <class T>
    Handle<T> GetComponent() const
    {
        return First<T>(EReach::SELF, EInactive::INCLUDE);
    }
    template <class T>
    Handle<T> GetOrAddComponent()
    {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// Self first, then upwards.
    template <class T>
    Handle<T> GetComponentInParents(EInactive inactive = EInactive::SKIP) const
    {
        return First<T>(EReach::PARENTS, inactive);
    }
    /// Self first, active or not, then depth first. `SKIP` leaves out the branches that are switched off.
    template <class T>
    Handle<T> GetComponentInChildren(EInactive inactive = EInactive::SKIP) const
    {
        return First<T>(EReach::CHILDREN, inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const
    {
        return All<T>(EReach::SELF, EInactive::INCLUDE);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInParents(EInactive inactive = EInactive::SKIP) const
    {
        return All<T>(EReach::PARENTS, inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(EInactive inactive = EInactive::SKIP) const
    {
        return All<T>(EReach::CHILDREN, inactive);
    }
    /// The same into the caller's list, which keeps its room from one search to the next.
    template <class T>
    void GetComponentsInChildren(std::vector<Handle<T>>& found, EInactive inactive = EInactive::SKIP) const
    {
        found.clear();
        Search(EReach::CHILDREN, inactive, &TakeAll<T>, &found);
    }
    /// In the order in which they were added. Do not keep the view across anything that runs hooks.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Calls the described method of that name on each of its components that has one; answers whether any had.
    bool CallMethod(std::string_view method, Ref argument = {});
    /// The same on this object and each of its ancestors.
    bool CallMethodUpwards(std::string_view method, Ref argument = {});

private:
    friend class Component;
    friend class Destruction;
    friend class Scenes;
    friend class TreeBuilder;

    enum class EReach { SELF, PARENTS, CHILDREN };
    /// Looks at a component, with the search's own data; answers true to end the search.
    using Visitor = bool (*)(Component&, void* data);

    SceneObject() = default;

    template <class T>
    static bool TakeFirst(Component& component, void* found)
    {
        return static_cast<bool>(*static_cast<Handle<T>*>(found) = dynamic_cast<T*>(&component));
    }
    template <class T>
    static bool TakeAll(Component& component, void* found)
    {
        if (T* match = dynamic_cast<T*>(&component))
            static_cast<std::vector<Handle<T>>*>(found)->push_back(match);
        return false;
    }
    template <class T>
    Handle<T> First(EReach reach, EInactive inactive) const
    {
        Handle<T> found;
        Search(reach, inactive, &TakeFirst<T>, &found);
        return found;
    }
    template <class T>
    std::vector<Handle<T>> All(EReach reach, EInactive inactive) const
    {
        std::vector<Handle<T>> found;
        Search(reach, inactive, &TakeAll<T>, &found);
        return found;
    }
    bool Search(EReach reach, EInactive inactive, Visitor visit, void* data) const;

    static std::vector<std::unique_ptr<SceneObject>>& Roots();
    /// A new object that stays asleep until `RefreshActivity`.
    static SceneObject& CreateAsleep(std::string name, SceneObject* parent);
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    Component& AttachBlank(const TypeInfo& type);
    static void Wake(Component& component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    /// Brings the activity of these trees up to date, all flags first and then the hooks.
    static void RefreshActivity(std::span<SceneObject* const> trees);
    void RefreshActivity();
    void UpdateActivityFlags(std::vector<Handle<Component>>& affected);
    void StructureChanged();
    void PoseChanged();
    void UpdateWorldPose() const;
    /// Takes a world point to this object's space; worked out again only after the world pose has been.
    const Mat4& ToLocalMatrix() const;

    Vec3 _localPosition{0, 0, 0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1, 1, 1};
    mutable bool _isWorldPoseStale = true;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isBeingDestroyed = false;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    /// How many children have worked out their world pose since it last changed; never fewer than there are.
    uint32_t _freshChildren = 0;
    mutable uint32_t _poseVersion = 0;
    uint32_t _structureVersion = 0;
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation{1, 0, 0, 0};
    mutable bool _isToLocalFresh = false;
    mutable Mat4 _toLocalMatrix{1};

    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
    int _layer = 0;

    // Only a root's count.
    std::string _sceneName;
    bool _isKept = false;
    bool _isTemplate = false;
};

} // namespace Platform
