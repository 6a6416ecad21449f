#pragma once

#include "game/GameDefines.h"
#include "tools/playtest/Player.h"

namespace Velmor::Playtest {

/// Plays as a keen player does, by touch alone and without watching videos: it follows the tutorial, collects, claims,
/// researches, buys what it can afford and moves on to new parks. It keeps no memory between calls.
/// Stops early, and answers true, once `isDone` holds between two of its moves. It moves on no further than `lastPark`
/// (the last of the parks unless it is told), and there it spends all that it earns.
bool PlayLikeAPlayer(Player& player, double seconds, const std::function<bool()>& isDone = {},
                     EPark lastPark = static_cast<EPark>(static_cast<int>(EPark::NUM_PARKS) - 1));

} // namespace Velmor::Playtest
