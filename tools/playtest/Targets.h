#pragma once

#include "game/Prelude.h"

namespace Velmor {
class Area;
}

/// What a touch could reach now, and where. Points are in pixels from the bottom left.
namespace Velmor::Playtest::Targets {

struct Target {
    /// The button's id, or else its object's path.
    std::string id;
    Vec2 point;
};

/// Back to front.
std::vector<Target> Buttons();

/// Where a tap would meet the area itself, with no button or other place in the way. Whether the park takes taps at
/// all is not asked.
std::optional<Vec2> PointOn(const Area& area);

/// By a button id, an area id, the end of an object's path, or a debug button's text.
std::optional<Vec2> PointOf(std::string_view target);

} // namespace Velmor::Playtest::Targets
