#include "game/park/hub/ParkManager.h"
#include "game/park/visitors/VisitorSpawner.h"
#include "game/progression/research/ResearchManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Game.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

namespace {

constexpr int NOON = 12;
constexpr double LONGEST_DAY_SECONDS = 600;
/// Long enough for each pooled visitor, bubble and tip, and each viewing point, to have had its first turns, in which
/// it makes its own room once.
constexpr double SETTLING_SECONDS = 2 * 3600;
constexpr double STEADY_SECONDS = 3600;

int VisitorCount()
{
    return static_cast<int>(std::ranges::distance(ParkManager::_pCharacterLookup()));
}

} // namespace

// The HUD asks every frame whether anything is left to find.
TEST(Research, TellsWhetherAllIsFoundWithoutAllocating)
{
    Game game;
    Playtest::Shortcuts::MarkLessonsDone();
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
    const ResearchManager& research = *ResearchManager::_pInstance();
    for (const bool isFull : {false, true}) {
        if (isFull)
            Playtest::Shortcuts::BuyEverything(game);
        const AllocationCounter allocations;
        const bool isAllFound = research.IsAllResearchComplete();
        const size_t count = allocations.Count();
        EXPECT_TRUE(isAllFound || !isFull);
        EXPECT_EQ(count, 0u);
    }
}

// As the benchmarks play it: the first park with everything bought, at noon with its clock stopped, and a new visitor
// for each who goes home. Visitors come and go, queue, ride, watch, tip and show their bubbles all the while.
TEST(FullPark, SteadyFramesAllocateNothing)
{
    Game game({.frameSeconds = 1.0 / 60});
    Playtest::Shortcuts::MarkLessonsDone();
    ASSERT_TRUE(
        game.WaitUntil([] { return ParkManager::_pIsInitialised() && ParkManager::_pState() == EParkState::OPEN; }));
    Playtest::Shortcuts::BuyEverything(game);
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::GetHour() == NOON; }, LONGEST_DAY_SECONDS));
    ParkManager::PauseTime();
    const int visitors = VisitorCount();
    const auto play = [&](double seconds) {
        for (const double end = game.Seconds() + seconds; game.Seconds() < end;) {
            for (int missing = visitors - VisitorCount(); missing > 0; --missing)
                VisitorSpawner::_pInstance()->SpawnVisitor();
            game.Step();
        }
    };
    play(SETTLING_SECONDS);

    const AllocationCounter allocations;
    play(STEADY_SECONDS);
    const size_t count = allocations.Count();
    EXPECT_GT(visitors, 0);
    EXPECT_EQ(count, 0u);
}
