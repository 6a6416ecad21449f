#pragma once

#include "tools/playtest/Player.h"

namespace Velmor::Playtest {

/// Runs a script's commands, one a line. The first that fails throws a `PlayError` that names its line.
void RunScript(Player& player, std::string_view script, std::string_view scriptName);

} // namespace Velmor::Playtest
