#pragma once

#include "platform/ui/Graphic.h"

namespace Platform {

/// A shape around its object's pivot that a flat ray can hit. It shows once it has a colour.
class Polygon final : public Graphic {
public:
    static void Describe(Type<Polygon>& type);

    Polygon() : Graphic(Color::Clear, false) {}

    /// The nearest enabled polygon along a ray in the world's x and y. One that holds the origin is hit at once.
    static Handle<Polygon> Raycast(Vec2 origin, Vec2 direction, float maxDistance);

    void Paint(Painter& painter) override;

private:
    /// A piece of a ring: inner radius, outer radius, and the two angles in degrees clockwise from twelve o'clock.
    void SetSector(Vec4 sector);

    void Enabled() override;
    void Disabled() override;

    std::optional<float> DistanceAlong(Vec2 origin, Vec2 direction) const;

    std::vector<Vec2> _points;
};

} // namespace Platform
