#pragma once

#include "platform/navigation/NavSurface.h"
#include "platform/scene/Component.h"

namespace Platform {

/// The scene's navigation mesh, baked from every `NavShape` when it is created or first asked for. One to a scene.
class NavMesh : public Component {
public:
    static void Describe(Type<NavMesh>& type);

    /// Null when the scene has none, or its bake failed.
    static const NavSurface* Surface();

    /// The nearest point of the mesh, within that distance and those areas.
    static std::optional<Vec3> Nearest(Vec3 point, float maxDistance, int areaMask = ALL_NAV_AREAS);

private:
    void Created() override;
    void BakeOnce();

    float _cellSize = NavBakeSettings().cellSize;
    float _agentRadius = NavBakeSettings().agentRadius;
    float _stepHeight = NavBakeSettings().stepHeight;

    bool _hasBaked = false;
    std::optional<NavSurface> _surface;
};

} // namespace Platform
