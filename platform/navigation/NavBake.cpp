/*
 * Bakes world-space triangles into a Detour mesh with Recast. A Baker serves one bake, and its
 * steps must keep the order in Bake, since each reads what earlier ones filled: first _cells, then
 * _polygons and, on uneven ground, _heights. Ground patches are rasterised, obstacles are painted
 * over the resulting cells, and Store packs the polygons into the caller's mesh. A step that fails
 * throws through Require, and the Recast structures are freed along with the Baker.
 */
#include "platform/navigation/NavBake.h"

#include <fmt/format.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cfloat>
#include <stdexcept>

namespace Platform {
namespace {

// Heights, steps and headroom are counted in cells of this height, so it is also the finest
// difference in height that the bake can tell.
constexpr float CELL_HEIGHT = 0.05f;
constexpr float HEADROOM = 2;
constexpr float STEEPEST_NORMAL_Y = 0.64f; // 50 degrees
constexpr float EDGE_ERROR_CELLS = 1.1f;
constexpr float LONGEST_EDGE = 16;
// Recast drops an isolated region with fewer cells than this, and tries to merge one below the
// next limit into a neighbour. With cells of 0.4 the two are 0.64 and 64 square units.
constexpr int SMALLEST_ISLAND_CELLS = 4;
constexpr int MERGED_REGION_CELLS = 400;
constexpr float MOST_CELLS = 16e6f;

// A Recast structure together with the Recast function that frees it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, std::string_view problem)
{
    if (!done)
        throw std::runtime_error(fmt::format("The navigation mesh cannot be baked: {}", problem));
}

/// Recast keeps 0 for ground that cannot be walked on.
unsigned char AreaId(ENavArea area)
{
    // WALKABLE, BLOCKED and ENCLOSURE become 1, 2 and 3.
    return static_cast<unsigned char>(area) + 1;
}

/// One bake: triangles become columns of cells, the cells outlines, and the outlines polygons.
class Baker {
public:
    // The patches are only viewed, so they must outlive the Baker. The climb is cut to whole
    // cells: a step height of 0.5 gives 10.
    Baker(std::span<const NavPatch> patches, const NavBakeSettings& settings)
        : _patches(patches), _settings(settings), _climb(static_cast<int>(settings.stepHeight / CELL_HEIGHT))
    {}

    bool Bake(dtNavMesh& mesh)
    {
        Rasterise();
        CutOutObstacles();
        TracePolygons();
        // Level ground needs no height detail; the caller learns of it from the result and can
        // skip its own height sampling.
        const bool level = IsLevel();
        if (!level)
            TraceHeights();
        Store(mesh, level);
        return level;
    }

private:
    static constexpr int HEADROOM_CELLS = HEADROOM / CELL_HEIGHT;

    void Rasterise()
    {
        // The bounds start inside out, so without a single ground point the check below fails.
        // Obstacles do not widen them.
        Vec3 low(FLT_MAX), high(-FLT_MAX);
        for (const NavPatch& patch : _patches) {
            if (patch.area == ENavArea::BLOCKED)
                continue;
            for (const Vec3& point : patch.triangles) {
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        Require(low.x < high.x && low.z < high.z, "there is no walkable ground");
        const float cell = _settings.cellSize;
        // Multiplied out, so that a tiny cell cannot cause a division by zero. With cells of 0.4
        // the limit is 2.56 million square units, or 1600 by 1600.
        Require(cell > 0 && (high.x - low.x) * (high.z - low.z) < MOST_CELLS * cell * cell, "its cells are too small");
        // Heights round up to the top of their cell: let one end just above y = 0, where most ground lies.
        low.y = (std::floor(low.y / CELL_HEIGHT) - 0.99f) * CELL_HEIGHT;
        high.y += HEADROOM;

        int width = 0, depth = 0;
        rcCalcGridSize(&low.x, &high.x, cell, &width, &depth);
        const Owned<rcHeightfield> columns(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&_context, *columns, width, depth, &low.x, &high.x, cell, CELL_HEIGHT),
                "no memory");
        for (const NavPatch& patch : _patches) {
            // Takes three points at a time and ignores an incomplete triangle at the end.
            for (size_t i = 0; patch.area != ENavArea::BLOCKED && i + 2 < patch.triangles.size(); i += 3) {
                const Vec3* corner = &patch.triangles[i];
                // The normal is left unnormalised and its length goes to the other side of the
                // comparison. The absolute value accepts either winding, and a triangle without
                // area fails, as 0 > 0 is false.
                const Vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
                if (std::abs(normal.y) > STEEPEST_NORMAL_Y * glm::length(normal))
                    rcRasterizeTriangle(&_context, &corner[0].x, &corner[1].x, &corner[2].x, AreaId(patch.area),
                                        *columns, _climb);
            }
        }
        // Ground with less than 40 cells, or 2 units, of free height above it stops being walkable
        // before the compact field is built from the rest.
        rcFilterWalkableLowHeightSpans(&_context, HEADROOM_CELLS, *columns);
        Require(rcBuildCompactHeightfield(&_context, HEADROOM_CELLS, _climb, *columns, *_cells), "no memory");
    }

    void Paint(const NavPatch& patch, float reach)
    {
        for (size_t i = 0; i + 2 < patch.triangles.size(); i += 3) {
            const Vec3* corner = &patch.triangles[i];
            // The triangle claims the cells under its outline within this range of heights: a flat
            // obstacle at y = 1 with a reach of 2 covers about -1 to 3.
            const auto [bottom, top] = std::minmax({corner[0].y, corner[1].y, corner[2].y});
            rcMarkConvexPolyArea(&_context, &corner->x, 3, bottom - reach, top + reach, AreaId(patch.area), *_cells);
        }
    }

    // The order matters. Obstacles are first painted with their own id, because Recast never
    // repaints cells of RC_NULL_AREA and the second pass has to reopen some of them. What is still
    // blocked then becomes null, and the erosion comes last so that it keeps agents away from
    // obstacles as well as from outer edges.
    void CutOutObstacles()
    {
        for (const NavPatch& patch : _patches) {
            if (patch.area == ENavArea::BLOCKED)
                Paint(patch, HEADROOM);
        }
        // Reaches only a step up and down, so that a bridge does not reopen blocked ground far
        // below it.
        for (const NavPatch& patch : _patches) {
            if (patch.area != ENavArea::BLOCKED && (patch.overObstacles || patch.area != ENavArea::WALKABLE))
                Paint(patch, _settings.stepHeight);
        }
        std::ranges::replace(std::span(_cells->areas, _cells->spanCount), AreaId(ENavArea::BLOCKED), RC_NULL_AREA);
        // Rounded up so that agents keep at least their radius: 0.5 with cells of 0.4 erodes 2
        // cells.
        const int radius = static_cast<int>(std::ceil(_settings.agentRadius / _settings.cellSize));
        Require(rcErodeWalkableArea(&_context, radius, *_cells), "no memory");
    }

    void TracePolygons()
    {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        const int longestEdge = static_cast<int>(LONGEST_EDGE / _settings.cellSize);
        // Recast needs the distance field for the regions and the regions for the outlines.
        Require(rcBuildDistanceField(&_context, *_cells) &&
                    rcBuildRegions(&_context, *_cells, 0, SMALLEST_ISLAND_CELLS, MERGED_REGION_CELLS) &&
                    rcBuildContours(&_context, *_cells, EDGE_ERROR_CELLS, longestEdge, *outlines),
                "its outlines cannot be traced");
        // Recast also succeeds when it finds no outline at all, so that case is checked
        // separately.
        Require(outlines->nconts > 0, "the ground is blocked or too narrow everywhere");
        Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons), "it has too many corners");
        // One bit for each area, laid out like an area mask, so that a query can use its mask as
        // the filter: WALKABLE gets 1 and ENCLOSURE gets 4.
        for (int i = 0; i < _polygons->npolys; ++i)
            _polygons->flags[i] = 1 << (_polygons->areas[i] - AreaId(ENavArea::WALKABLE));
    }

    bool IsLevel() const
    {
        // Blocked and eroded cells count too. The span cannot be empty here, since TracePolygons
        // has already found an outline.
        const auto [lowest, highest] =
            std::ranges::minmax_element(std::span(_cells->spans, _cells->spanCount), {}, &rcCompactSpan::y);
        // One cell of difference is allowed, because rounding alone can cause it.
        return highest->y - lowest->y <= 1;
    }

    void TraceHeights()
    {
        // Samples the ground every 3 cells, 1.2 units at a cell size of 0.4, and allows an error
        // of 0.1 in height.
        Require(
            rcBuildPolyMeshDetail(&_context, *_polygons, *_cells, 3 * _settings.cellSize, 2 * CELL_HEIGHT, *_heights),
            "its heights cannot be traced");
        // Recast lifts these by a cell, which would leave walkers hovering.
        for (int i = 0; i < _heights->nverts; ++i)
            _heights->verts[3 * i + 1] -= CELL_HEIGHT;
    }

    void Store(dtNavMesh& mesh, bool level) const
    {
        // Zeroed, so on level ground the detail pointers stay null and Detour triangulates the
        // flat polygons itself.
        dtNavMeshCreateParams tile{};
        tile.verts = _polygons->verts;
        tile.vertCount = _polygons->nverts;
        tile.polys = _polygons->polys;
        tile.polyAreas = _polygons->areas;
        tile.polyFlags = _polygons->flags;
        tile.polyCount = _polygons->npolys;
        tile.nvp = _polygons->nvp;
        if (!level) {
            tile.detailMeshes = _heights->meshes;
            tile.detailVerts = _heights->verts;
            tile.detailVertsCount = _heights->nverts;
            tile.detailTris = _heights->tris;
            tile.detailTriCount = _heights->ntris;
        }
        rcVcopy(tile.bmin, _polygons->bmin);
        rcVcopy(tile.bmax, _polygons->bmax);
        // These three are in world units, unlike the cell counts that Recast took.
        tile.walkableHeight = HEADROOM;
        tile.walkableRadius = _settings.agentRadius;
        tile.walkableClimb = _settings.stepHeight;
        tile.cs = _settings.cellSize;
        tile.ch = CELL_HEIGHT;
        tile.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        // With DT_TILE_FREE_DATA the mesh takes over the data and frees it, so it is not freed
        // here.
        Require(dtCreateNavMeshData(&tile, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)),
                "its polygons cannot be linked");
    }

    std::span<const NavPatch> _patches;
    NavBakeSettings _settings;
    int _climb;
    // False turns off Recast's logging and timers.
    rcContext _context{false};
    Owned<rcCompactHeightfield> _cells{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

bool BakeNavMesh(std::span<const NavPatch> patches, const NavBakeSettings& settings, dtNavMesh& mesh)
{
    return Baker(patches, settings).Bake(mesh);
}

} // namespace Platform
