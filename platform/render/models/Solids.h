#pragma once

#include "platform/base/Math.h"

#include <span>
#include <vector>

/// The geometry of the solids that models are made of, each about its own origin.
namespace Platform::Solids {

struct Corner {
    Vec3 position;
    /// The normal of the curved surface that the face stands for, or zero where the surface is flat.
    Vec3 smoothNormal{0};
    /// For water: how far the nearest bank is.
    float shore = 0;
    /// For water: on the far wall or the floor, seen through all of it.
    bool isLining = false;
};

/// A flat convex polygon, clockwise as seen from outside.
using Face = std::vector<Corner>;
using Faces = std::vector<Face>;

/// Points are (x, z) on the ground, or (radius, y) in a profile.
using Outline = std::vector<Vec2>;

/// The part of a full turn that a round solid covers, in degrees clockwise from +z as seen from above.
struct Arc {
    float from = 0;
    float to = 360;

    bool IsFull() const { return to - from >= 360; }
};

/// Centred. `bevel` cuts every edge back by that much; `taper` scales the top in x and z.
Faces Box(Vec3 size, float bevel, Vec2 taper);

/// Turns a profile about the y axis. Its outside is on the right when walking along it, so list it bottom to top.
Faces Lathe(const Outline& profile, int sides, Arc arc);

/// Centred, with radius 1.
Faces Sphere(int sides, int rings);
Faces Dome(int sides, int rings, Arc arc);

/// From y = 0 upwards.
Faces Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides, Arc arc);
Faces Pipe(float outerRadius, float innerRadius, float height, int sides, Arc arc);

/// Lying flat, centred.
Faces Torus(float radius, float tubeRadius, int sides, int tubeSides, Arc arc);

/// An outline raised from y = 0. `bevel` chamfers the top edge and `flare` widens the foot.
Faces Extrude(Outline outline, float height, float bevel, float flare, bool hasBottom);

/// A band whose underside follows the points. With no height it is a single surface that knows its banks.
Faces Ribbon(std::span<const Vec3> points, float width, float height, bool closed);

/// A round rod through the points, whose radii are spread evenly along it.
Faces Tube(std::span<const Vec3> points, std::span<const float> radii, int sides);

/// A round stretch of a pool's bank where the water runs on into more, such as a river's mouth: x, z and radius.
using Opening = Vec3;

/// Water inside an outline, with its surface at y = 0. With a depth it has sides, and before them a lining that faces
/// inwards. Its rim foams except within the openings.
Faces Pool(Outline outline, float depth, std::span<const Opening> openings = {});

/// Water around an outline, out to `reach`, at y = 0. An endless one goes on to the horizon.
Faces Surf(Outline outline, float reach, bool endless);

Outline Circle(Vec2 radii, int sides);
Outline RoundedRectangle(Vec2 size, float cornerRadius);

/// Moves every edge outwards, or inwards for a negative distance.
Outline Offset(Outline outline, float distance);

/// A curve through the points, with `steps` pieces between each two.
std::vector<Vec3> Spline(std::span<const Vec3> points, int steps, bool closed);

/// Zero for a face without area.
Vec3 NormalOf(const Face& face);

} // namespace Platform::Solids
