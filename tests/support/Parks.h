#pragma once

#include "game/GameDefines.h"

#include <vector>

/// The parks of the game, as its boot scene lists them: the `_parkScenes` of its `GameController`, in their order. The
/// tests that run in every park take them from here, so that a park added to the content is played, visited, paced
/// and mapped as the others are, and each test names its park by the enumerator (`EnumName`).
namespace Parks {

/// Every park, the first one first. The boot scene is read once; one that names no park is an error.
const std::vector<Velmor::EPark>& All();
/// Every park but the first, where a new player starts: those that the player buys.
std::vector<Velmor::EPark> ToBuy();

} // namespace Parks
