#pragma once

#include "game/park/hub/ParkManager.h"
#include "tests/support/Game.h"
#include "tools/playtest/Shortcuts.h"

/// Goes straight to a park, with the first park's lessons behind the player, and waits until it opens.
inline void GoStraightTo(Game& game, Velmor::EPark park)
{
    using namespace Velmor;
    Playtest::Shortcuts::MarkLessonsDone();
    Playtest::Shortcuts::StartIn(park);
    EXPECT_TRUE(
        game.WaitUntil([] { return ParkManager::_pIsInitialised() && ParkManager::_pState() == EParkState::OPEN; }));
    EXPECT_EQ(ParkManager::_pParkInfo()->_park, park);
}
