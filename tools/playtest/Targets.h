#pragma once

#include "game/Prelude.h"

/// What a touch could reach now, and where. Points are in pixels from the bottom left.
namespace Velmor::Playtest::Targets {

struct Target {
    /// The button's id, or else its object's path.
    std::string id;
    Vec2 point;
};

/// Back to front.
std::vector<Target> Buttons();

/// By a button id, an area id, the end of an object's path, or a debug button's text.
std::optional<Vec2> PointOf(std::string_view target);

} // namespace Velmor::Playtest::Targets
