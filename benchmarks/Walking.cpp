/*
 * Keeps a Detour crowd walking on endless errands over a navigation mesh and times its frames.
 * Places draws the destinations from a fixed seed, and TimeDetourCrowd deals them out in turn
 * through one running count, first as starting points, then as targets. Errands continue inside
 * the timed loop, so a frame's cost includes its path requests.
 */
#include "benchmarks/Walking.h"

#include "platform/base/Random.h"

#include <recastnavigation/DetourCrowd.h>

using namespace Platform;

namespace Walking {
namespace {

constexpr float RADIUS = 0.4f;
constexpr float ARRIVED = 1;

void Send(dtCrowd& crowd, int agent, Vec3 place)
{
    dtPolyRef polygon = 0;
    Vec3 target;
    crowd.getNavMeshQuery()->findNearestPoly(&place.x, crowd.getQueryExtents(), crowd.getFilter(0), &polygon,
                                             &target.x);
    crowd.requestMoveTarget(agent, polygon, &target.x);
}

// Distance ignores height. A failed request counts as idle too, or an agent far from its target
// would never get another errand.
bool IsIdle(const dtCrowdAgent& agent)
{
    const Vec2 gap(agent.targetPos[0] - agent.npos[0], agent.targetPos[2] - agent.npos[2]);
    return agent.targetState == DT_CROWDAGENT_TARGET_NONE || agent.targetState == DT_CROWDAGENT_TARGET_FAILED ||
           Math::Length(gap) < ARRIVED;
}

} // namespace

std::vector<Vec3> Places(const NavSurface& surface)
{
    constexpr size_t COUNT = 1009;
    constexpr int WALKABLE_MASK = 1 << static_cast<int>(ENavArea::WALKABLE);
    // The const view selects the public overload of getTile, as the other is private to dtNavMesh.
    const dtMeshHeader& tile = *std::as_const(surface.Polygons()).getTile(0)->header;

    RandomSource random(1);
    std::vector<Vec3> places;
    while (places.size() < COUNT) {
        const Vec3 point{random.Range(tile.bmin[0], tile.bmax[0]), 0, random.Range(tile.bmin[2], tile.bmax[2])};
        places.push_back(surface.Nearest(point, 1000, WALKABLE_MASK).value());
    }
    return places;
}

void ReportCostOfEach(benchmark::State& state)
{
    using benchmark::Counter;
    // Inverting walkers times iterations over time gives the time for each: 500 walkers at 2 ms a
    // frame make 4 µs.
    state.counters["each"] =
        Counter(static_cast<double>(state.range()), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void TimeDetourCrowd(benchmark::State& state, const NavSurface& surface)
{
    const int count = static_cast<int>(state.range());
    const std::vector<Vec3> places = Places(surface);
    size_t errand = 0;

    dtCrowd crowd;
    crowd.init(count, RADIUS, &surface.Polygons());
    dtCrowdAgentParams params{};
    params.radius = RADIUS;
    params.height = 2;
    params.maxSpeed = SPEED;
    params.maxAcceleration = ACCELERATION;
    params.collisionQueryRange = RADIUS;
    for (int i = 0; i < count; ++i)
        crowd.addAgent(&places[errand++ % places.size()].x, &params);

    int frame = 0;
    const auto step = [&] {
        // Spreads the checks over frames: of 100 agents, frame 0 asks 0, 30, 60 and 90, and frame
        // 1 asks 1, 31, 61 and 91.
        for (int i = frame++ % ERRAND_FRAMES; i < count; i += ERRAND_FRAMES) {
            if (IsIdle(*crowd.getAgent(i)))
                Send(crowd, i, places[errand++ % places.size()]);
        }
        crowd.update(FRAME_SECONDS, nullptr);
    };
    while (frame < WARM_UP_FRAMES)
        step();
    for (auto _ : state)
        step();
    ReportCostOfEach(state);
}

} // namespace Walking
