#pragma once

#include "campaign/client/Prelude.h"
#include "platform/scene/Task.h"

/// The campaign server's replies take turns to be read, in the order in which they arrive: reading one that fills
/// the size limit takes tens of milliseconds, and the replies of several requests may arrive in one frame. A frame
/// reads the first that waits, and those after it while they come to `FrameBytes` in all; the others wait for the
/// next frame.
namespace VantrixOrbiqSDK::ReadingTurns {

/// A few small replies together, or one long one.
inline constexpr size_t FrameBytes = 256 * 1024;

/// Done when the reply of that many bytes may be read: at once when none waits and the frame has room for it.
Task<> Take(size_t bytes);

} // namespace VantrixOrbiqSDK::ReadingTurns
