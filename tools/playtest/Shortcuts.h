#pragma once

#include "game/GameDefines.h"
#include "game/tutorial/EModuleType.h"
#include "tools/playtest/Player.h"

namespace Velmor {
class AreaItemBase;
}

/// Quick ways to a later state of the game, for tests and benchmarks. Scripts and the bot take none of them.
namespace Velmor::Playtest::Shortcuts {

// These two come before the first frame.
/// All but the lessons that are still to come.
void MarkLessonsDone(std::initializer_list<EModuleType> toCome = {});
/// In a park bought but never played.
void StartIn(EPark park);

/// Opens the area without payment or construction.
void Build(std::string_view areaId);
/// Raises the item to the level, or as far as it goes, researching its animal as far first.
void UpgradeTo(Player& player, AreaItemBase& item, int level);
/// Every area, with every item at its top level.
void BuyEverything(Player& player);

} // namespace Velmor::Playtest::Shortcuts
