#pragma once

#include "tools/playtest/Player.h"

namespace Velmor::Playtest {

/// Random taps, double taps, slides off buttons, drags, pinches, back presses and short absences.
void PlayLikeAMonkey(Player& player, double seconds);

} // namespace Velmor::Playtest
