#pragma once

#include "platform/base/Math.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Platform {

/// What a piece of ground is for. An area mask has bit n set for the area numbered n.
enum class ENavArea { WALKABLE, BLOCKED, ENCLOSURE };

inline constexpr int ALL_NAV_AREAS = -1;
inline constexpr int WALKABLE_NAV_AREA = 1 << static_cast<int>(ENavArea::WALKABLE);

/// Ground to bake, as world-space triangles of three points each.
struct NavPatch {
    std::vector<Vec3> triangles;
    ENavArea area = ENavArea::WALKABLE;
    bool overObstacles = false; ///< Stays open where a BLOCKED patch covers it, as areas other than WALKABLE always do.
};

struct NavBakeSettings {
    float cellSize = 0.4f;
    float agentRadius = 0.4f;
    float stepHeight = 0.5f;
};

/// A baked navigation mesh and the questions that it answers.
class NavSurface {
public:
    /// Throws when nothing walkable is left.
    NavSurface(std::span<const NavPatch> patches, const NavBakeSettings& settings);
    ~NavSurface();

    std::optional<Vec3> Nearest(Vec3 point, float maxDistance, int areaMask) const;

    /// The corners of the shortest walk, from the ground nearest `from` to as near to `to` as one can get.
    /// False, with `corners` empty, when there is no ground of those areas.
    bool FindPath(Vec3 from, Vec3 to, int areaMask, std::vector<Vec3>& corners) const;

    dtNavMesh& Polygons() const { return *_mesh; }

private:
    struct Spot {
        unsigned polygon = 0;
        Vec3 point;
    };

    Spot Locate(Vec3 point, float maxDistance, int areaMask) const;
    Spot LocateAnywhere(Vec3 point, int areaMask) const;
    void AppendOverGround(Vec3 from, Vec3 to, unsigned polygon, std::vector<Vec3>& corners) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
    bool _level = true;
};

} // namespace Platform
