#pragma once

#include "platform/ui/Box.h"

namespace Platform {

/// Cuts what lies below its object to its box, for the eye and for touches. It does not turn with the box.
class Mask final : public Widget {
public:
    static void Describe(Type<Mask>& type);

    /// Whether the masks above a box cut all of it away, as a scrolling list does with the rows out of its view.
    static bool HidesAll(Box& box);

    /// The width over which things fade out at the side edges (x) and at the top and bottom (y).
    Vec2 Softness() const { return _softness; }
    void SetSoftness(Vec2 softness) { _softness = softness; }
    float Radius() const { return _radius; }

private:
    void Created() override { GetBox(); }

    Vec2 _softness;
    float _radius = 0;
};

} // namespace Platform
