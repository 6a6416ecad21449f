#pragma once

namespace Platform {

/// Builds every scene, and all that it refers to, without running a hook. Throws `ContentError` for the first fault,
/// so that a bad file is found before the game has started, not when the player reaches it.
void CheckContentPack();

} // namespace Platform
