/*
 * Takes the bot through each park in turn, with a dive and a windfall in every one, and ends with
 * the last park's rating above 80 percent of its maximum.
 */
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "tests/play/tutorial/Lessons.h"
#include "tests/support/Parks.h"

using namespace Velmor;
using namespace Lessons;

TEST(ThreeParks, WithAWindfallInEachTheBotBuildsDivesAndMovesOn)
{
    constexpr double WINDFALL = 1e10, HOUR = 3600;
    Game game;
    ASSERT_TRUE(PlayUntil(game, [] { return IsDone(EModuleType::STAR_SHOW_PERFORM); }, HOUR));

    for (const EPark park : Parks::All()) {
        SCOPED_TRACE(EnumName(park));
        const auto isThere = [park] {
            return ParkManager::_pIsInitialised() && ParkManager::_pParkInfo()->_park == park;
        };
        ASSERT_TRUE(PlayUntil(game, isThere, HOUR));

        // The two states are awaited in this order because a submarine that has not left yet is
        // docked too; waiting for the dock alone could pass without a dive.
        for (const auto state :
             {ResearchManager::EState::SUB_OUT_GATHERING_RESEARCH, ResearchManager::EState::SUB_DOCKED})
            ASSERT_TRUE(PlayUntil(game, [state] { return ResearchManager::_pInstance()->_pState() == state; }, HOUR));
        ASSERT_EQ(GameController::_pCurrentPark(), park);
        // Paid after the dive, so it finances the move to the next park or, in the last one, the
        // final rating.
        CurrencyController::AddMoney(WINDFALL);
    }

    EXPECT_TRUE(
        PlayUntil(game, [] { return ParkManager::_pParkRating() > ParkManager::GetMaxParkRating() * 0.8; }, HOUR));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}
