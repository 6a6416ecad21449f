/*
 * Collects a scene object and everything below it as a list of waypoints, and gives their
 * positions on request.
 */
#include "game/park/gull/GullyPath.h"

namespace Velmor {

void GullyPath::Describe(Type<GullyPath>& type)
{
    type.Field("_gizmoColour", &GullyPath::_gizmoColour);
}

// Goes depth first: an object comes before its children, and a child's whole branch before the
// next child.
void GullyPath::Gather(SceneObject& object)
{
    _waypoints.push_back(&object);
    for (const Handle<SceneObject>& child : object.Children())
        Gather(*child);
}

Recycled::Vector<Vec3> GullyPath::GetWaypointPositions() const
{
    Recycled::Vector<Vec3> positions;
    positions.reserve(_waypoints.size());
    // Index 0 is the path's own object, so the way starts at 1.
    for (size_t i = 1; i < _waypoints.size(); ++i)
        positions.push_back(_waypoints[i]->Position());
    return positions;
}

} // namespace Velmor
