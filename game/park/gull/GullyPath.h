#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// A way across the screen, through the objects below it.
class GullyPath : public Component {
public:
    static void Describe(Type<GullyPath>& type);

    /// The path's own object, then its descendants.
    const std::vector<Handle<SceneObject>>& _pWaypoints() const { return _waypoints; }
    /// In the world, without the path's own object.
    Recycled::Vector<Vec3> GetWaypointPositions() const;

private:
    void Created() override { Gather(Owner()); }
    void Gather(SceneObject& object);

    Color _gizmoColour = Color::White;
    std::vector<Handle<SceneObject>> _waypoints;
};

} // namespace Velmor
