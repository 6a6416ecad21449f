/*
 * Declares the manager and the two interfaces it serves. Static members are gathered by the
 * manager and told of changes through `OnVisible` and `OnInvisible`, while dynamic ones are added
 * and removed by registration. Both lists are static and outlive a manager; the culling group
 * belongs to one instance and ends with it.
 */
#pragma once

#include "engine/boot/InitialisationObject.h"
#include "game/Prelude.h"
#include "platform/base/Geometry.h"
#include "platform/base/Recycled.h"
#include "platform/render/CullingGroup.h"

namespace Velmor {

/// Tells scenery when it comes into the main camera's view and leaves it. Members are found once, at start-up.
class CullingGroupManager : public InitialisationObject {
public:
    // Position and radius are read once, when the group is built, so the sphere does not follow a
    // member that moves later.
    class IStaticMember {
    public:
        virtual Vec3 _pCullingPosition() const = 0;
        virtual float _pCullingRadius() const = 0;
        virtual void OnVisible() = 0;
        virtual void OnInvisible() = 0;

    protected:
        // Protected and not virtual, so a member cannot be deleted through this interface.
        ~IStaticMember() = default;
    };

    /// Something that moves. These are only listed: the renderer culls them by itself.
    class IDynamicMember {
    public:
        virtual Bounds _pBounds() const = 0;
        virtual bool _pIsVisible() const { return _isVisible; }
        virtual void _pIsVisible(bool isVisible) { _isVisible = isVisible; }
        virtual bool _pWasVisible() const { return _wasVisible; }
        virtual void _pWasVisible(bool wasVisible) { _wasVisible = wasVisible; }
        virtual void RegisterCullingMember() { RegisterDynamicCullingMember(this); }
        virtual void UnRegisterCullingMember() { UnRegisterDynamicCullingMember(this); }
        virtual void OnVisible() = 0;
        virtual void OnInvisible() = 0;

    protected:
        ~IDynamicMember() = default;

    private:
        bool _isVisible = false;
        bool _wasVisible = false;
    };

    // A set, so registering twice still lists the member once and one removal takes it out.
    static void RegisterDynamicCullingMember(Handle<IDynamicMember> member) { _dynamicMembers.insert(member); }
    static void UnRegisterDynamicCullingMember(Handle<IDynamicMember> member) { _dynamicMembers.erase(member); }

private:
    void startInitialising() override;
    void Destroyed() override;

    static void OnStateChanged(int index, bool isVisible);

    // Indexed by `OnStateChanged`, in the order of the group's spheres.
    inline static std::vector<Handle<IStaticMember>> _staticMembers;
    inline static Recycled::UnorderedSet<Handle<IDynamicMember>> _dynamicMembers;

    std::optional<CullingGroup> _group;
};

} // namespace Velmor
