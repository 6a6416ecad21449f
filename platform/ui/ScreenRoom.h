#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace Platform {

/// Room on the screen for something drawn in the world that is there to be tapped, such as a sign over a building
/// site: it slides in from the screen's edges and steps out from under the HUD. Rects are in pixels from the bottom
/// left. One is kept by each thing that it places, since the places that a search weighs are kept for the next, so
/// that a search in every frame asks for no memory once it has run.
class ScreenRoom {
public:
    /// How far a span that starts at `low` must move to lie within `margin` of both ends of `[0, size]`. It moves by no
    /// more than its length, so that it still touches the place that it belongs to.
    static float Inwards(float low, float length, float size, float margin);

    /// Whether a rect keeps this far from all of those.
    static bool IsClearOf(std::span<const Rect> rects, const Rect& rect, float gap);

    /// The shortest move, up, down or sideways, that takes a rect this far from the `hud`'s buttons and counters and
    /// from the screen's edges, and, where the screen has such a place, from the `others` too: zero where it stands
    /// clear already, and none where the screen has no place clear of the HUD. The `kept` move, where the rect stands
    /// now, is kept while it stays clear of both, so that the rect neither flits as it hops nor jumps as the view pans;
    /// a new place keeps twice the gap, so that the hop does not take it onto the HUD again.
    std::optional<Vec2> ClearOfHud(const Rect& rect, Vec2 screen, float gap, std::span<const Rect> hud,
                                   std::span<const Rect> others, Vec2 kept);

private:
    /// The moves that a search weighs, along each axis and paired.
    std::vector<float> _across;
    std::vector<float> _along;
    std::vector<Vec2> _places;
};

} // namespace Platform
