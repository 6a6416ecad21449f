#pragma once

#include "platform/base/Roster.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A flat outline in the x and y of its object's space: on a UI box, in that box's units around its pivot.
class PolygonCollider : public Component {
public:
    static void Describe(Type<PolygonCollider>& type);

    /// The first enabled polygon that a ray in the world's x and y starts in or meets, as things are posed now.
    static Handle<PolygonCollider> Raycast(Vec2 origin, Vec2 direction, float maxDistance);

    std::vector<Vec2> points;

private:
    void Enabled() override;
    void Disabled() override;

    std::optional<float> DistanceAlong(Vec2 origin, Vec2 direction) const;

    RosterPlace _place;
};

} // namespace Platform
