#pragma once

namespace Velmor::Playtest {

/// Plays a script through the real game, without a window: from the command line to the exit status.
int Run(int argc, char** argv);

} // namespace Velmor::Playtest
