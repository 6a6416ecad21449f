#pragma once

#include "game/GameDefines.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Velmor {
class ScreenOverlayMap;
}

/// The parks of the game: those that its boot scene gives a scene, in the `_parkScenes` of its `GameController`. The
/// tests that run in every park take them from here, so that a park added to the content is played, visited, paced
/// and mapped as the others are, and each test names its park by the enumerator (`EnumName`).
namespace Parks {

/// Every park: the one where a new player starts (`GameController::FIRST_PARK`) first, then the others in the order of
/// `EPark`, which the map shows them in and the bot moves on by. The game looks a park's scene up by its park, so the
/// order in which the boot scene lists them counts for nothing. The boot scene is read once; one that names no park is
/// an error.
const std::vector<Velmor::EPark>& All();
/// Every park but the first: those that the player buys.
std::vector<Velmor::EPark> ToBuy();
/// The parks of that boot scene, in the order of `All`.
std::vector<Velmor::EPark> ListedIn(std::string_view bootScene);

/// Whether the map has a slot for the park, which it has only once its code lists the park; a failure says where to
/// list it.
testing::AssertionResult HasAMapSlot(const Velmor::ScreenOverlayMap& map, Velmor::EPark park);

} // namespace Parks
