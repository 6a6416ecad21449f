/*
 * Answers nearest-point and path queries on a mesh that the constructor bakes. FindPath snaps both
 * ends to polygons, lets Detour find the corridor of polygons between them, and pulls a line of
 * corners through it; on uneven ground AppendOverGround adds corners that follow the height. The
 * const methods share one Detour query, which holds the state of a search, so calls on one surface
 * must not run at the same time.
 */
#include "platform/navigation/NavSurface.h"

#include "platform/navigation/NavBake.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr int SEARCH_NODES = 8192;
constexpr int LONGEST_PATH = 512;
constexpr float HEIGHT_SAMPLE_SPACING = 1;
constexpr float HEIGHT_TOLERANCE = 0.02f;

dtQueryFilter FilterFor(int areaMask)
{
    dtQueryFilter filter;
    // The bake gives polygons the same bits as the mask, so a mask of 4 admits ENCLOSURE alone and
    // -1 admits every area.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

/// Adds a corner, in place of the last one when that would lie on the straight line to it.
void AppendCorner(Vec3 corner, std::vector<Vec3>& corners)
{
    if (corners.size() >= 2) {
        const Vec3 before = corners[corners.size() - 2];
        const Vec3 line = corner - before;
        // The cross product over the line's length is the last corner's distance from the line.
        // From (0, 0, 0) to (2, 0, 0), a corner at (1, 0.01, 0) gives 0.02 against a limit of 0.04
        // and is dropped. Multiplying avoids a division by zero when both ends coincide.
        if (glm::length(glm::cross(line, corners.back() - before)) <= HEIGHT_TOLERANCE * glm::length(line))
            corners.pop_back();
    }
    corners.push_back(corner);
}

} // namespace

NavSurface::NavSurface(std::span<const NavPatch> patches, const NavBakeSettings& settings)
    : _mesh(dtAllocNavMesh(), dtFreeNavMesh), _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery)
{
    _level = BakeNavMesh(patches, settings, *_mesh);
    // The query keeps a pointer to the mesh, so the mesh is baked first and, being declared first,
    // is freed last.
    if (dtStatusFailed(_query->init(_mesh.get(), SEARCH_NODES)))
        throw std::bad_alloc();
}

NavSurface::~NavSurface() = default;

std::optional<Vec3> NavSurface::Nearest(Vec3 point, float maxDistance, int areaMask) const
{
    const Spot spot = Locate(point, maxDistance, areaMask);
    return spot.polygon ? std::optional(spot.point) : std::nullopt;
}

bool NavSurface::FindPath(Vec3 from, Vec3 to, int areaMask, std::vector<Vec3>& corners) const
{
    corners.clear();
    const Spot start = LocateAnywhere(from, areaMask);
    Spot end = LocateAnywhere(to, areaMask);
    if (!start.polygon || !end.polygon)
        return false;

    const dtQueryFilter filter = FilterFor(areaMask);
    dtPolyRef corridor[LONGEST_PATH];
    int length = 0;
    _query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter, corridor, &length,
                     LONGEST_PATH);
    if (length == 0)
        return false;
    // The corridor ends early when the goal cannot be reached; the walk then goes to the point of
    // its last polygon that is closest to the goal.
    if (corridor[length - 1] != end.polygon)
        _query->closestPointOnPoly(corridor[length - 1], &to.x, &end.point.x, nullptr);

    float points[LONGEST_PATH][3];
    dtPolyRef entered[LONGEST_PATH];
    int count = 0;
    // On uneven ground a point is also wanted at each polygon border, so that every stretch lies
    // within one polygon, as AppendOverGround requires.
    _query->findStraightPath(&start.point.x, &end.point.x, corridor, length, points[0], nullptr, entered, &count,
                             LONGEST_PATH, _level ? 0 : DT_STRAIGHTPATH_ALL_CROSSINGS);
    const auto point = [&](int i) { return Vec3(points[i][0], points[i][1], points[i][2]); };
    corners.push_back(start.point);
    for (int i = 1; i < count; ++i) {
        if (_level)
            corners.push_back(point(i));
        else
            AppendOverGround(point(i - 1), point(i), entered[i - 1], corners);
    }
    return true;
}

NavSurface::Spot NavSurface::Locate(Vec3 point, float maxDistance, int areaMask) const
{
    const dtQueryFilter filter = FilterFor(areaMask);
    // Most points lie on the mesh or close to it, and a small box holds few polygons.
    for (float reach = std::min(1.f, maxDistance);; reach = std::min(reach * 8, maxDistance)) {
        // Half the box's size: for a maxDistance of 20 the tries are 1, 8 and 20.
        const Vec3 box(reach);
        Spot spot;
        if (dtStatusFailed(_query->findNearestPoly(&point.x, &box.x, &filter, &spot.polygon, &spot.point.x)))
            return {};
        // The box extends beyond `reach` at its corners, so for a hit farther away something
        // nearer may lie outside the box, and a larger one is tried.
        if (spot.polygon && glm::distance(point, spot.point) <= reach)
            return spot;
        if (!(reach < maxDistance))
            return {};
    }
}

NavSurface::Spot NavSurface::LocateAnywhere(Vec3 point, int areaMask) const
{
    constexpr float BEYOND_ANY_SCENE = 1e5f;
    return Locate(point, BEYOND_ANY_SCENE, areaMask);
}

/// Follows the ground's height along a stretch that lies within one polygon.
void NavSurface::AppendOverGround(Vec3 from, Vec3 to, unsigned polygon, std::vector<Vec3>& corners) const
{
    // A stretch of 2.5 is cut into 3 pieces, and one of no length still gives 1, so `to` is always
    // handled.
    const int samples = 1 + static_cast<int>(glm::distance(from, to) / HEIGHT_SAMPLE_SPACING);
    for (int i = 1; i <= samples; ++i) {
        Vec3 point = glm::mix(from, to, static_cast<float>(i) / samples);
        Vec3 ground = point;
        // Only the height is taken, which keeps the point on the straight line seen from above.
        // Should the call fail, the point keeps its own height.
        _query->closestPointOnPoly(polygon, &point.x, &ground.x, nullptr);
        point.y = ground.y;
        AppendCorner(point, corners);
    }
}

} // namespace Platform
