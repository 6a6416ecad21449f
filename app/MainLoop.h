#pragma once

namespace Velmor {

/// The whole life of the game in a window, from its command line to its exit status.
int RunInWindow(int argc, char** argv);

} // namespace Velmor
