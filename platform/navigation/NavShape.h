#pragma once

#include "platform/navigation/NavSurface.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Ground, or an obstacle, in its object's space. It is baked whether or not its object is active.
/// Each of the forms that content sets adds to it.
class NavShape : public Component {
public:
    static void Describe(Type<NavShape>& type);

    NavPatch ToPatch() const;

private:
    ENavArea _area = ENavArea::WALKABLE;
    bool _overObstacles = false;

    Vec3 _center;
    Vec2 _size;
    float _radius = 0;
    std::vector<Vec2> _outline;
    std::vector<Vec3> _line;
    float _width = 3;
    /// The triangles of the model on its object.
    bool _fromModel = false;
};

} // namespace Platform
