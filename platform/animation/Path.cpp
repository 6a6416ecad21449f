/*
 * Answers positions and rotations along a route of points, carried from the object's space into
 * the world. The spline is built when first needed and kept, so whatever changes the points must
 * drop it, as SetPoints does.
 */
#include "platform/animation/Path.h"

namespace Platform {

void Path::Describe(Type<Path>& type)
{
    type.Field("points", &Path::_points);
    type.Field("looped", &Path::_looped);
}

void Path::SetPoints(std::vector<Vec3> points, bool looped)
{
    _points = std::move(points);
    _looped = looped;
    _route.reset();
}

Vec3 Path::PositionAt(float distance) const
{
    return Owner().ToWorldPoint(Route().PositionAt(distance));
}

Quat Path::RotationAt(float distance) const
{
    return Math::LookRotation(Math::TransformVector(Owner().WorldMatrix(), Route().DirectionAt(distance)));
}

const Spline& Path::Route() const
{
    if (!_route)
        _route.emplace(_points, _looped);
    return *_route;
}

} // namespace Platform
