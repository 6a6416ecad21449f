#pragma once

#include "platform/base/Event.h"

#include <string_view>

namespace Platform {

/// A stretch of a frame, for whoever measures them. Both names are literals.
struct FrameStage {
    std::string_view group;
    std::string_view name;

    /// Each stage lasts until the next begins. One without names is time that is not measured: the `DrawGui` hooks,
    /// and the wait between frames.
    inline static Event<const FrameStage&> OnBegin;
};

} // namespace Platform
