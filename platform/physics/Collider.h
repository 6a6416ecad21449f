#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Roster.h"
#include "platform/scene/Component.h"
#include "platform/scene/Listeners.h"

namespace Platform {

class Collider;
class Mesh;

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// A solid in its object's space, on its object's layer. Rays meet it while it is enabled; nothing bounces off it.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// A ray that starts inside passes out unnoticed.
    virtual std::optional<RayHit> Raycast(const Ray& ray) = 0;
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const { return LocalBounds().Transformed(Owner().WorldMatrix()); }

    /// A volume: presses pass through it, and it tells when a collider that `entersTriggers` comes in. Both are read as
    /// it is enabled.
    bool isTrigger = false;
    bool entersTriggers = false;

    /// The pointer went down on it; that press ended; and it ended over it. All come before the frame's `Tick`,
    /// whatever UI lies in between.
    Listeners<> OnPressed, OnReleased, OnClicked;
    Event<Handle<Collider>> OnEntered;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    friend class Physics;

    RosterPlace _place, _triggerPlace, _enteringPlace;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    std::optional<RayHit> Raycast(const Ray& ray) override;
    /// A point inside is returned exactly.
    Vec3 ClosestPoint(Vec3 point) const override;
    Bounds LocalBounds() const override { return {center, size}; }

    Vec3 center;
    Vec3 size{1, 1, 1};
};

/// The front faces of a mesh.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    std::optional<RayHit> Raycast(const Ray& ray) override;
    Vec3 ClosestPoint(Vec3 point) const override;
    Bounds LocalBounds() const override;

    Handle<Mesh> mesh;
};

} // namespace Platform
