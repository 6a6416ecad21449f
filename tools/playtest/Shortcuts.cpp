/*
 * Reaches a later state by writing save data or calling the game's managers directly, without
 * input. The first two functions prepare the save, while the others act on a park whose areas
 * exist. Upgrading runs frames through the player, so virtual time passes.
 */
#include "tools/playtest/Shortcuts.h"

#include "engine/savedata/SaveDataFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"

namespace Velmor::Playtest::Shortcuts {

void MarkLessonsDone(std::initializer_list<EModuleType> toCome)
{
    std::vector<int> done;
    for (int lesson = 0; lesson < static_cast<int>(EModuleType::NUM_MODULE_TYPES); ++lesson) {
        // There is no lesson 1.
        if (lesson != 1 && std::ranges::find(toCome, static_cast<EModuleType>(lesson)) == toCome.end())
            done.push_back(lesson);
    }
    SaveDataFacade::SetString(GlobalDefines::SK_COMPLETED_FTUE_MODULES,
                              fmt::format(R"({{"_completedModules":[{}]}})", fmt::join(done, ",")));
}

void StartIn(EPark park)
{
    SaveDataFacade::SetInt(GameController::SK_CURRENT_PARK, static_cast<int>(park));
    // A player is in a later park only once they have bought it, so its map card must say so.
    if (park != GameController::FIRST_PARK)
        GameController::UnlockPark(park);
}

void Build(std::string_view areaId)
{
    const Handle<Area> area = ParkManager::GetArea(areaId);
    // Makes a repeated call harmless: an area that is already open is not purchased again.
    if (area->_pIsUnlocked())
        return;
    area->Purchase();
    if (const Handle<ConstructionManager> sign = area->_pConstructionManager())
        sign->Owner().SetActive(false);
}

void UpgradeTo(Player& player, AreaItemBase& item, int level)
{
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    const Handle<AreaItemData> data = item._pRuntimeData();
    // The level is read afresh each time round. Asking for 10 where the top is 5 stops at 5, and a
    // level already reached does nothing.
    while (item._pLevel() < std::min(level, item._pMaxLevel())) {
        // A player raises an animal only as far as they have researched it.
        while (research && data && data->_pIsResearchable() &&
               research->GetResearchLevelById(data->ID) <= item._pLevel())
            research->LevelUpResearch(data->ID);
        item.Upgrade();
        // Lets the game run a few frames between upgrades, 3 at 30 a second.
        player.Wait(0.1);
    }
}

void BuyEverything(Player& player)
{
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        Build(area->_pId());
        for (const Handle<AreaItemBase>& item : area->_pAreaItems())
            UpgradeTo(player, *item, item->_pMaxLevel());
    }
}

} // namespace Velmor::Playtest::Shortcuts
