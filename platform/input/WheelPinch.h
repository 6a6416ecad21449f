#pragma once

#include "platform/input/Touch.h"

#include <vector>

namespace Platform {

/// Plays turns of the mouse wheel as two fingers that land, glide apart or together, and lift at the same time.
class WheelPinch {
public:
    void Turn(float notches, Vec2 centre);
    void Stop() { _travelLeft = 0; }
    bool IsIdle() const { return _halfGap == 0 && _travelLeft == 0; }

    /// Adds this frame's two touches, if there are any.
    void Step(std::vector<Touch>& touches);

private:
    Vec2 _centre;
    /// In pixels for each finger. The gap is 0 while the fingers are up.
    float _halfGap = 0;
    float _travelLeft = 0;
};

} // namespace Platform
