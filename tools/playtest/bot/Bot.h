#pragma once

#include "tools/playtest/Player.h"

namespace Velmor::Playtest {

/// Plays as a keen player does, by touch alone and without watching videos: it follows the tutorial, collects, claims,
/// researches, buys what it can afford and moves on to new parks. It keeps no memory between calls.
/// Stops early, and answers true, once `isDone` holds between two of its moves.
bool PlayLikeAPlayer(Player& player, double seconds, const std::function<bool()>& isDone = {});

} // namespace Velmor::Playtest
