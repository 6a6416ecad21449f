#include "app/Launch.h"
#include "benchmarks/Walking.h"
#include "engine/savedata/SaveDataFacade.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/visitors/VisitorSpawner.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/hud/ScreenHud.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Box.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

namespace {

constexpr int NOON = 12;
constexpr double LONGEST_DAY_SECONDS = 600;

/// The game, booted once with its lessons done, in the first park; later calls load the park again.
Playtest::Player& OpenPark()
{
    static const TemporaryFolder dataFolder;
    static Playtest::Player player(Walking::FRAME_SECONDS);
    static bool hasBooted = false;

    if (std::exchange(hasBooted, true)) {
        ParkManager::UnPauseTime();
        ParkManager::_OnSwitchPark.Raise();
        Scenes::Load("OceanBay");
        player.Wait(3);
    } else {
        Clock::UseVirtual(DateTime(2030, 1, 7, 9, 0, 0));
        Random::Seed(1);
        Launch::Configure({.dataFolder = dataFolder.Path(), .language = "en"});
        // Two thousand visitors outgrow their pools, which complain.
        Log::SetTerminal(Log::Terminal::Nothing);
        Launch::Boot();
        Playtest::Shortcuts::MarkLessonsDone();
    }
    player.WaitUntil([] { return ParkManager::_pIsInitialised() && ParkManager::_pState() == EParkState::OPEN; });
    return player;
}

/// The first park with everything bought, at noon with its clock stopped.
Playtest::Player& FullPark()
{
    Playtest::Player& player = OpenPark();
    Playtest::Shortcuts::BuyEverything(player);
    if (!player.WaitUntil([] { return ParkManager::GetHour() == NOON; }, LONGEST_DAY_SECONDS))
        throw std::runtime_error("The park did not reach noon");
    ParkManager::PauseTime();
    SaveDataFacade::Save();
    return player;
}

int VisitorCount()
{
    return static_cast<int>(std::ranges::distance(ParkManager::_pCharacterLookup()));
}

/// Replaces those who have gone home.
void KeepVisitors(int count)
{
    for (int missing = count - VisitorCount(); missing > 0; --missing)
        VisitorSpawner::_pInstance()->SpawnVisitor();
}

/// A whole frame, without drawing, with that many real visitors walking and queuing.
void Visitors(benchmark::State& state)
{
    constexpr double SPREADING_SECONDS = 30;
    Playtest::Player& player = FullPark();
    const int count = static_cast<int>(state.range());
    VisitorSpawner::SpawnRandomAmountOfVisitorsInPark(
        ParkManager::GetAllAreas(ParkManager::VISITOR_ROAMING_IGNORED_AREAS), count - VisitorCount());
    const auto step = [&] {
        KeepVisitors(count);
        player.Step();
    };
    for (const double end = player.Seconds() + SPREADING_SECONDS; player.Seconds() < end;)
        step();
    for (auto _ : state)
        step();
    Walking::ReportCostOfEach(state);
    state.counters["visitors"] = VisitorCount();
}

void DetourCrowd(benchmark::State& state)
{
    FullPark();
    Walking::TimeDetourCrowd(state, *NavMesh::Surface());
}

void Step(benchmark::State& state)
{
    Playtest::Player& player = FullPark();
    const int count = VisitorCount();
    for (auto _ : state) {
        KeepVisitors(count);
        player.Step();
    }
    state.counters["visitors"] = count;
}

void Draw(benchmark::State& state)
{
    Playtest::Player& player = FullPark();
    Renderer::DrawOffscreen();
    for (auto _ : state) {
        player.Step();
        Renderer::DrawOffscreen();
    }
    state.counters["triangles"] = Renderer::Statistics().triangles;
    state.counters["draw_calls"] = Renderer::Statistics().drawCalls;
}

/// A whole frame of a new park with a finished site, whose sign stands under the HUD's right column, where it must
/// find a place clear of the HUD in each frame as it hops. It runs before everything is bought.
void ReadySite(benchmark::State& state)
{
    constexpr int MOST_DRAGS = 8;
    Playtest::Player& player = OpenPark();
    const auto sites = ParkManager::GetAllAreas();
    const auto site = std::ranges::find_if(
        sites, [](const Handle<Area>& area) { return !area->_pIsUnlocked() && area->_pConstructionManager(); });
    if (site == sites.end())
        return state.SkipWithError("the park has no building site");
    const Handle<ConstructionManager> sign = (*site)->_pConstructionManager();
    sign->StartConstruction();
    sign->SwitchState(ConstructionManager::EState::READY);
    const Handle<SceneObject> column = ScreenHud::_pInstance()->Owner().Find("Safe/Main/Daily");
    if (!column)
        return state.SkipWithError("the HUD has no right column");
    // Dragged as a finger does until the spot over the site lies under the column.
    const Vec2 middle = Screen::Size() / 2.f;
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const Vec2 at(Camera::Main()->WorldToScreen(sign->Owner().Position()));
        const Vec2 way = column->GetComponent<Box>()->ScreenRect().Center() - at;
        if (Math::Length(way) < 8)
            break;
        player.Drag(middle, middle + way, 0.4);
        player.Wait(1);
    }
    for (auto _ : state)
        player.Step();
    const Vec2 at(Camera::Main()->WorldToScreen(sign->Owner().Position()));
    state.counters["under_column"] = column->GetComponent<Box>()->ScreenRect().Contains(at);
}

/// A whole save after the wallet has changed, flush included.
void Save(benchmark::State& state)
{
    FullPark();
    for (auto _ : state) {
        CurrencyController::AddMoney(1);
        SaveDataFacade::Save();
    }
}

// With fixed counts each case sets its park up once.
BENCHMARK(ReadySite)->Name("ReadySite/Step")->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Visitors)->Arg(200)->Arg(2000)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(DetourCrowd)->Arg(200)->Arg(2000)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Step)->Name("FullPark/Step")->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(Draw)->Name("FullPark/Draw")->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Save)->Name("FullPark/Save")->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
