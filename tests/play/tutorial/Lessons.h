#pragma once

#include "game/tutorial/FtueController.h"
#include "tests/support/Game.h"

namespace Lessons {

using Velmor::EModuleType;

bool IsDone(EModuleType lesson);
bool IsRunning(EModuleType lesson);

/// The bot plays until the condition holds. A failure comes with the state line.
testing::AssertionResult PlayUntil(Game& game, const std::function<bool()>& condition, double limitSeconds = 600);
/// No lesson runs, the clock does, and the player can use the HUD, move the camera and tap the park.
bool IsGameFree(const Game& game);

/// The game as it is started again on that folder.
GameSetup Restarted(const std::filesystem::path& folder, double laterSeconds);

} // namespace Lessons
