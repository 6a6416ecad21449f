/*
 * Measures walking figures and the loading of the ground they walk on, with scene, model and
 * template given as text in the code. Figures loads the grounds once, fills them with agents,
 * warms up and then times whole frames. BakeGrounds times the loading alone, again in each
 * iteration. Both hold an OwnWorld, so objects kept from earlier cases do not add to the frame.
 */
#include "benchmarks/OwnWorld.h"
#include "benchmarks/Walking.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentPack.h"
#include "platform/content/Resources.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scenes.h"

using namespace Platform;

namespace {

// A walkable square with 7 + 12 + 30 = 49 blocked shapes on it, and a raised strip marked to pass
// over obstacles.
constexpr char GROUNDS[] = R"(
- {NavMesh: , NavShape: {size: [150, 150]}}
- {repeat: {count: 7, ring: 24}, NavShape: {radius: 6, area: BLOCKED}}
- {repeat: {count: 12, ring: 52}, NavShape: {size: [14, 10], area: BLOCKED}}
- {repeat: {count: 30, ring: 38}, NavShape: {radius: 0.8, area: BLOCKED}}
- NavShape: {line: [[-12, 0, 24], [-6, 1.5, 24], [6, 1.5, 24], [12, 0, 24]], width: 4, overObstacles: true}
)";

// The legs' pivots lie at 0.8, the height of the legs, and the two sines have opposite signs, so
// the legs swing against each other.
constexpr char FIGURE_MODEL[] = R"(
solids: [{box: [0.8, 1.2, 0.5], at: [0, 1.4, 0]}]
parts:
  left: {pivot: [-0.2, 0.8, 0], solids: [{box: [0.3, 0.8, 0.3], at: [-0.2, 0.4, 0]}]}
  right: {pivot: [0.2, 0.8, 0], solids: [{box: [0.3, 0.8, 0.3], at: [0.2, 0.4, 0]}]}
clips:
  walk: {when: IsWalking, length: 0.7, loop: true, left.rotation.x: {sine: 35}, right.rotation.x: {sine: -35}}
)";

const NavSurface& LoadGrounds()
{
    ContentPack::Provide("scenes/BenchmarkGrounds.yaml", GROUNDS);
    Scenes::Load("BenchmarkGrounds");
    return *NavMesh::Surface();
}

// The template is provided and loaded at the first call only; later calls instantiate the same
// original. The model's text is provided before the load because the template names it.
Handle<NavAgent> AddFigure(Vec3 place)
{
    static const Handle<NavAgent> original = [] {
        ContentPack::Provide("models/benchmark_figure.yaml", FIGURE_MODEL);
        ContentPack::Provide(
            "templates/benchmark_figure.yaml",
            "{NavAgent: {angularSpeed: 9999}, children: [{Model: models/benchmark_figure, Animator: }]}");
        return Resources::Load<NavAgent>("templates/benchmark_figure");
    }();
    const Handle<NavAgent> figure = Instantiate(original, place, Math::Identity);
    figure->SetSpeed(Walking::SPEED);
    figure->SetAcceleration(Walking::ACCELERATION);
    // The walk clip depends on this flag, which stays set, so a figure is animated even while it
    // has no path.
    figure->GetComponentInChildren<Animator>()->SetBool(Hash::OfName("IsWalking"), true);
    return figure;
}

/// A whole frame, without drawing, of that many walking and animated figures.
void Figures(benchmark::State& state)
{
    const OwnWorld ownWorld;
    // The list must not be empty, as indices into it are taken modulo its size.
    const std::vector<Vec3> places = Walking::Places(LoadGrounds());
    // One counter serves both starting places and destinations: with 200 figures, the first
    // destination is entry 200 modulo the number of places.
    size_t errand = 0;
    std::vector<Handle<NavAgent>> figures;
    while (std::ssize(figures) < state.range())
        figures.push_back(AddFigure(places[errand++ % places.size()]));

    int frame = 0;
    const auto step = [&] {
        // Looks at one figure in every ERRAND_FRAMES per frame, which spreads the path requests
        // out. With N for that constant, frame 0 looks at figures 0, N and 2N, frame 1 at 1, N + 1
        // and 2N + 1, and after N frames each has had its turn.
        for (size_t i = frame++ % Walking::ERRAND_FRAMES; i < figures.size(); i += Walking::ERRAND_FRAMES) {
            if (!figures[i]->HasPath())
                figures[i]->SetDestination(places[errand++ % places.size()]);
        }
        FrameLoop::Step(Walking::FRAME_SECONDS);
    };
    // The step itself advances the frame counter, which ends this loop and carries on into the
    // timed one.
    while (frame < Walking::WARM_UP_FRAMES)
        step();
    for (auto _ : state)
        step();
    Walking::ReportCostOfEach(state);
    // Counted once, after the last frame: figures that have arrived and await a new errand are
    // left out.
    state.counters["walking"] = std::ranges::count_if(figures, [](auto& figure) { return figure->HasPath(); });
}

/// Loading grounds of 150 by 150, nearly all of which is the bake of their navigation mesh.
void BakeGrounds(benchmark::State& state)
{
    const OwnWorld ownWorld;
    for (auto _ : state)
        LoadGrounds();
}

BENCHMARK(Figures)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BakeGrounds)->Unit(benchmark::kMillisecond);

} // namespace
