#pragma once

namespace Platform {

/// Builds every scene, and all that it refers to, without running a hook. Throws `ContentError` for the first fault,
/// so that a bad file is found before the game has started, not when the player reaches it. A pack that passed is not
/// built again until one of its files, the overrides or the program changes.
void CheckContentPack();

/// Keeps in the cache the fingerprint of the pack that `CheckContentPack` has just passed, for the next launch. It is
/// a step of its own so that a launch that fails before it may touch the data folder leaves no trace there.
void RememberPassedPack();

} // namespace Platform
