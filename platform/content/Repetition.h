#pragma once

#include "platform/content/Parameters.h"

namespace Platform {

/// One copy of an object that is repeated along a line, a ring or a list.
struct Repetition {
    /// The copies that a `repeat` node asks for. Each knows its index as `$i`, and as `$n` counted from 1.
    static std::vector<Repetition> Read(const ContentNode& repeat, const Parameters& outer);

    Parameters parameters;
    Vec3 offset{0, 0, 0};
    /// Degrees about the vertical.
    float turn = 0;
    float scale = 1;
};

} // namespace Platform
