#pragma once

#include "platform/animation/Spline.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A smooth route through points in its object's space, open or looped, sampled in the world by distance.
/// Distances are measured before the object's scale.
class Path : public Component {
public:
    static void Describe(Type<Path>& type);

    void SetPoints(std::vector<Vec3> points, bool looped);
    bool IsLooped() const { return _looped; }

    float Length() const { return Route().Length(); }
    /// The distance wrapped into a loop, or clamped to an open path.
    float Normalise(float distance) const { return Route().Normalise(distance); }
    Vec3 PositionAt(float distance) const;
    /// Looks along the path.
    Quat RotationAt(float distance) const;

private:
    const Spline& Route() const;

    std::vector<Vec3> _points;
    bool _looped = false;
    mutable std::optional<Spline> _route;
};

} // namespace Platform
