/*
 * Gathers a snapshot of the game into one JSON object, for a script's state command to print. The
 * values come from the game's managers, the visible interface and the player's own counts, and are
 * read at the moment of the call, without running a frame. The small helpers build the parts that
 * need a loop or a check.
 */
#include "tools/playtest/StateLine.h"

#include "engine/ui/screens/ScreenFacade.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueController.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiProbe.h"
#include "tools/playtest/Targets.h"

namespace Velmor::Playtest {
namespace {

std::string Location()
{
    const Handle<ScreenFacade> screens = Facades<ScreenFacade>::Instance();
    // Empty while there is no screen facade.
    return screens ? screens->_pCurrentLocation() : "";
}

Json CompletedLessons()
{
    const Json lessons = Json::Array();
    for (const int lesson : FtueController::_pCompletedModules()._completedModules)
        lessons.Add(lesson);
    return lessons;
}

Json Texts()
{
    const Json texts = Json::Array();
    for (const std::string& text : UiProbe::VisibleTexts())
        texts.Add(text);
    return texts;
}

Json Buttons()
{
    const Json buttons = Json::Array();
    // The y is turned to count from the top, the way scripts do: 2300 on a screen 2400 high is
    // printed as 100. A script can therefore pass the printed pair to tap-at.
    for (const auto& [id, point] : Targets::Buttons())
        buttons.Add(Json::Object(
            {{"id", id}, {"x", Math::RoundToInt(point.x)}, {"y", Math::RoundToInt(Screen::Size().y - point.y)}}));
    return buttons;
}

} // namespace

Json StateLine(const Player& player)
{
    // Two decimals hide the long fractions that frame lengths such as 1/60 produce.
    const Json state = Json::Object({{"seconds", Math::Round(player.Seconds(), 2)}});
    state.Set("park", EnumName(GameController::_pCurrentPark()));
    state.Set("parkState", EnumName(ParkManager::_pState()));
    // The day in progress: with none completed it is day 1.
    state.Set("day", ParkManager::_pNumDaysCompleted() + 1);
    // Padded to two digits, so five past nine reads 09:05.
    state.Set("clock", fmt::format("{:02}:{:02}", ParkManager::GetHour(), ParkManager::GetMinutes()));
    state.Set("money", CurrencyController::GetMoney());
    state.Set("gems", CurrencyController::_pGems());
    state.Set("rating", ParkManager::_pParkRating());
    state.Set("visitors", static_cast<int>(ParkManager::_pCharacterLookup().size()));
    state.Set("location", Location());
    state.Set("tutorialDone", CompletedLessons());
    state.Set("tutorialActive", FtueController::_pIsFtueActive());
    state.Set("texts", Texts());
    state.Set("buttons", Buttons());
    // Both counts run from the creation of the player, not from the last state line.
    state.Set("errors", player.Errors());
    state.Set("exceptions", player.Exceptions());
    return state;
}

} // namespace Velmor::Playtest
