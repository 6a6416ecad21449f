#pragma once

#include "game/GameDefines.h"
#include "tools/playtest/Player.h"

namespace Velmor::Playtest {

/// Plays as a keen player does, by touch alone and without watching videos: it follows the tutorial, collects, claims,
/// researches, buys what it can afford and moves on to new parks. It keeps no memory between calls.
/// Stops early, and answers true, once `isDone` holds between two of its moves. It moves on no further than `lastPark`,
/// and there it spends all that it earns.
bool PlayLikeAPlayer(Player& player, double seconds, const std::function<bool()>& isDone = {},
                     EPark lastPark = EPark::ARCTIC_ICE);

} // namespace Velmor::Playtest
