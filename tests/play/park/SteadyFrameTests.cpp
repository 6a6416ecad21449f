#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Game.h"
#include "tools/playtest/Shortcuts.h"

using namespace Velmor;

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
