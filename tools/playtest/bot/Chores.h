#pragma once

#include "game/Prelude.h"

/// What a player could act on now and gain by it: something to buy, collect or claim.
namespace Velmor::Playtest::Chores {

/// The kinds of thing that wait, such as "buy" or "takings", each once. Empty when there is nothing to do but wait.
/// While a lesson runs, only where it points counts. A dive that is out counts once it is back.
std::vector<std::string_view> Waiting();

} // namespace Velmor::Playtest::Chores
