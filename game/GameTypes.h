#pragma once

namespace Velmor {

/// Registers the components and records of every folder of the game, and answers the engine's hooks.
void RegisterGameTypes();

} // namespace Velmor
