/*
 * Finds the scene's mesh component and bakes its surface once, when the component is created or
 * when Surface first needs it, whichever comes first.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavShape.h"
#include "platform/scene/Scenes.h"

namespace Platform {

void NavMesh::Describe(Type<NavMesh>& type)
{
    type.Field("cellSize", &NavMesh::_cellSize);
    type.Field("agentRadius", &NavMesh::_agentRadius);
    type.Field("stepHeight", &NavMesh::_stepHeight);
}

const NavSurface* NavMesh::Surface()
{
    // Kept between calls, so the scene is searched only while the handle is empty.
    static Handle<NavMesh> current;
    if (!current)
        current = Scenes::FindComponent<NavMesh>();
    if (!current)
        return nullptr;
    current->BakeOnce();
    return current->_surface ? &*current->_surface : nullptr;
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float maxDistance, int areaMask)
{
    const NavSurface* surface = Surface();
    return surface ? surface->Nearest(point, maxDistance, areaMask) : std::nullopt;
}

void NavMesh::Created()
{
    BakeOnce();
}

void NavMesh::BakeOnce()
{
    // Set before the bake, so a failed one is not repeated at every query; _surface then stays
    // empty and Surface returns null.
    if (std::exchange(_hasBaked, true))
        return;
    std::vector<NavPatch> patches;
    for (const Handle<NavShape>& shape : Scenes::FindComponents<NavShape>(EInactive::INCLUDE))
        patches.push_back(shape->ToPatch());
    Guarded([&] { _surface.emplace(patches, NavBakeSettings{_cellSize, _agentRadius, _stepHeight}); });
}

} // namespace Platform
