#pragma once

#include "platform/base/Math.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. It is still reported in the frame in which it lifts.
struct Touch {
    int finger = 0;
    /// In pixels from the bottom left.
    Vec2 position;
    /// The movement since the last frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
    /// One of the two fingers that stand in for the mouse wheel. The UI ignores them.
    bool fromWheel = false;

    bool HasLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

} // namespace Platform
