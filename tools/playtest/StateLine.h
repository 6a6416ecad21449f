#pragma once

#include "platform/base/Json.h"
#include "tools/playtest/Player.h"

namespace Velmor::Playtest {

/// What a player could see, and a test may read, at this moment.
Json StateLine(const Player& player);

} // namespace Velmor::Playtest
