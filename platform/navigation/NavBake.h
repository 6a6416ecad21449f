#pragma once

#include "platform/navigation/NavSurface.h"

namespace Platform {

/// Fills `mesh` with the polygons of the patches, and says whether they all lie at one height.
bool BakeNavMesh(std::span<const NavPatch> patches, const NavBakeSettings& settings, dtNavMesh& mesh);

} // namespace Platform
