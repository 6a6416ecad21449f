/*
 * Measures frames that are stepped and drawn offscreen, using an island scene with a crowd scene
 * loaded on top. The content root and the quality level are process-wide, so the case puts both
 * back for whatever runs next.
 */
#include "benchmarks/OwnWorld.h"
#include "platform/content/ContentPack.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scenes.h"

#include <benchmark/benchmark.h>

using namespace Platform;

namespace {

constexpr char CROWD[] = R"(
- position: [0, 0, -4]
  repeat: {count: 200, jitter: {position: 13, turn: 180}}
  Model: models/walker
  Animator:
- {position: [0, 0, 0], repeat: {count: 60, ring: [13, 17], jitter: {position: 2, turn: 180}}, Model: models/palm}
)";

/// The test island with 200 figures, drawn at 540 x 960 and finished under a drifting camera, at that quality level.
void DrawIsland(benchmark::State& state)
{
    const OwnWorld ownWorld;
    const std::filesystem::path gamePack = ContentPack::Root();
    ContentPack::SetRoot(ISLAND_PACK);
    ContentPack::Provide("scenes/Crowd.yaml", CROWD);
    Scenes::Load("Island");
    Scenes::Load("Crowd", ELoadMode::ADDITIVE);
    ContentPack::SetRoot(gamePack);

    const int usualLevel = Quality::Level();
    Quality::SetLevel(static_cast<int>(state.range()));
    SceneObject& camera = Camera::Main()->Owner();
    // One draw before the timed loop keeps the cost of the first one out of the result.
    Renderer::DrawOffscreen();
    for (int frame = 0; auto _ : state) {
        // The steps add up to about 6 * sin(0.05 * frame), since 0.3 / 0.05 is 6: the camera sways
        // some 6 units to either side and is back after about 126 frames.
        camera.SetPosition(camera.Position() + Math::Right * std::cos(frame++ * 0.05f) * 0.3f);
        FrameLoop::Step(1.0 / 60);
        Renderer::DrawOffscreen();
    }
    // These are the figures of the last frame drawn, not a sum or a mean.
    state.counters["triangles"] = Renderer::Statistics().triangles;
    state.counters["draw_calls"] = Renderer::Statistics().drawCalls;
    Quality::SetLevel(usualLevel);
}

// The arguments are quality levels. Real time decides how long to run, and CPU time covers the
// whole process, so work on other threads counts too.
BENCHMARK(DrawIsland)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
