/*
 * Answers where the tutorial stands, from the state of FtueController and the park's managers, and
 * lets the bot play until a given condition holds.
 */
#include "tests/play/tutorial/Lessons.h"

#include "game/GlobalDefines.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/hub/ParkManager.h"
#include "tools/playtest/bot/Bot.h"

using namespace Velmor;

bool Lessons::IsDone(EModuleType lesson)
{
    // A lesson can be listed as completed while it is still the active one, so both are asked;
    // otherwise a test could go on before the lesson has let go of the game.
    return FtueController::_pCompletedModules().Contains(static_cast<int>(lesson)) && !IsRunning(lesson);
}

bool Lessons::IsRunning(EModuleType lesson)
{
    return FtueController::_pActiveModuleType() == lesson;
}

testing::AssertionResult Lessons::PlayUntil(Game& game, const std::function<bool()>& condition, double limitSeconds)
{
    if (Playtest::PlayLikeAPlayer(game, limitSeconds, condition))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "in lesson " << EnumName(FtueController::_pActiveModuleType())
                                       << ", the bot got as far as " << game.State().Dump();
}

bool Lessons::IsGameFree(const Game& game)
{
    // Initialisation is asked first, so the later checks are not reached while the park is still
    // loading.
    return ParkManager::_pIsInitialised() && !FtueController::_pIsFtueActive() && !ParkManager::IsTimePaused() &&
           !CameraController::_pIsCameraBlocked() && !InteractionManager::IsInteractionBlocked() &&
           InteractionManager::_pFtueAreaId().empty() && game.CanTap(GlobalDefines::MAP_HUD_BTN);
}

GameSetup Lessons::Restarted(const std::filesystem::path& folder, double laterSeconds)
{
    return {.options = {.dataFolder = folder}, .laterSeconds = laterSeconds};
}
