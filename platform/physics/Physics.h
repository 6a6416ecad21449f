#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

/// Questions to all enabled colliders. They always see the present poses: there is no simulation to step first.
class Physics {
public:
    static constexpr int ALL_LAYERS = -1;

    /// The nearest hit, triggers included. Bit n of the mask stands for layer n.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity,
                                         int layerMask = ALL_LAYERS);
    /// Where a ball rolled along the ray first touches a collider that it did not touch at the start.
    static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                            int layerMask = ALL_LAYERS);

    /// The frame's steps.
    static void ReportPresses();
    static void ReportTriggers();

private:
    friend class Collider;

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
};

} // namespace Platform
