/*
 * Builds the polygon faces of solids and of water surfaces from measures, outlines and paths.
 * Round shapes turn a profile through Lathe, while the others lay out rows of corners, join them
 * with Bridge and close them with Fill or a cap. Faces reach the result through Add, which drops
 * collapsed ones, so a zero bevel or a pointed end mostly needs no case of its own. Winding
 * decides which side is outside: outlines are made clockwise before rows are taken from them, and
 * two joined rows must match corner for corner. Nothing is kept between calls.
 */
#include "platform/render/models/Solids.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <numeric>

namespace Platform::Solids {

namespace {

// Corners nearer than this count as one. That absorbs rounding, such as the cosine of 90 degrees
// not coming out as exactly zero at the poles of a sphere.
constexpr float EPSILON = 1e-5f;
// The distance from the outline's centre to which Surf pushes the last ring of endless water.
constexpr float HORIZON = 900;

Vec3 OnGround(Vec2 point, float y = 0)
{
    return {point.x, y, point.y};
}

// Negative when `b` points clockwise from `a` as seen from above, zero when they are parallel. The
// winding, ear and triangle tests all rest on this sign.
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// A vector too short to have a direction gives zero instead of a division by zero; Mitre and Tube
// count on that at the ends of a path.
template <class V>
V Unit(V vector)
{
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : V(0);
}

/// Drops repeated corners, and the face itself when no area is left.
void Add(Faces& faces, Face face)
{
    const auto same = [](const Corner& a, const Corner& b) { return glm::distance(a.position, b.position) < EPSILON; };
    // This compares neighbours only, so the last corner is checked against the first separately
    // below. A quad with one side shrunk to a point leaves here as a triangle.
    face.erase(std::unique(face.begin(), face.end(), same), face.end());
    if (face.size() > 1 && same(face.front(), face.back()))
        face.pop_back();
    if (face.size() >= 3)
        faces.push_back(std::move(face));
}

// For callers that know which way a face should look but not how its corners wind. The direction
// need not be exact, as only the sign of the dot product counts.
void AddFacing(Faces& faces, Face face, Vec3 outwards)
{
    if (glm::dot(NormalOf(face), outwards) < 0)
        std::ranges::reverse(face);
    Add(faces, std::move(face));
}

/// Joins two rows of corners. With the rows running clockwise from above and `upper` on top, the faces look outwards.
void Bridge(Faces& faces, const Face& lower, const Face& upper, bool closed)
{
    const size_t count = lower.size();
    // Both rows need the same number of corners, since `upper` is read with the indices of
    // `lower`. An open row of 5 gives 4 faces, a closed one 5. Adding on the left, rather than
    // subtracting from `count`, keeps an empty row from wrapping round.
    for (size_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
        const size_t next = (i + 1) % count;
        Add(faces, {lower[i], lower[next], upper[next], upper[i]});
    }
}

Face Row(const Outline& outline, float y, float shore = 0)
{
    Face row;
    for (Vec2 point : outline)
        row.push_back({.position = OnGround(point, y), .shore = shore});
    return row;
}

// The sum is twice the signed area. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and is
// reversed; listed the other way it sums to -2 and stays. An outline that is already clockwise
// keeps its order, so indices still match after a second call.
void MakeClockwise(Outline& outline)
{
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area > 0)
        std::ranges::reverse(outline);
}

// Expects a clockwise triangle. Points on an edge count as inside, so a corner that merely touches
// a cut still prevents it.
bool IsInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c)
{
    return Cross(b - a, point - a) < EPSILON && Cross(c - b, point - b) < EPSILON && Cross(a - c, point - c) < EPSILON;
}

/// Fills a clockwise row by clipping its ears, the one with the shortest cut first.
void Fill(Faces& faces, Face row, bool facesUp)
{
    const auto at = [&](size_t i) {
        const Vec3 position = row[i % row.size()].position;
        return Vec2(position.x, position.z);
    };
    // The ear's tip is corner i + 1. It must turn clockwise, and none of the remaining corners may
    // lie in the triangle that would be cut off.
    const auto isEar = [&](size_t i) {
        if (Cross(at(i + 1) - at(i), at(i + 2) - at(i + 1)) >= 0)
            return false;
        for (size_t other = i + 3; other < i + row.size(); ++other) {
            if (IsInTriangle(at(other), at(i), at(i + 1), at(i + 2)))
                return false;
        }
        return true;
    };
    while (row.size() >= 3) {
        // If no corner passes as an ear, `best` stays 0 and corner 1 is cut regardless. Each pass
        // thus removes one corner and the loop ends, after n - 2 passes for n corners.
        size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < row.size(); ++i) {
            const float cut = glm::distance(at(i), at(i + 2));
            if (cut < shortest && isEar(i)) {
                shortest = cut;
                best = i;
            }
        }
        const size_t tip = (best + 1) % row.size();
        AddFacing(faces, {row[best], row[tip], row[(best + 2) % row.size()]}, {0, facesUp ? 1 : -1, 0});
        row.erase(row.begin() + static_cast<ptrdiff_t>(tip));
    }
}

/// The step to the left of a path that keeps both of its edges one unit away.
Vec2 Mitre(Vec2 before, Vec2 point, Vec2 after)
{
    Vec2 in = Unit(point - before);
    Vec2 out = Unit(after - point);
    // The ends of an open path pass the point itself as its missing neighbour, so the one real
    // direction serves for both.
    if (in == Vec2(0))
        in = out;
    if (out == Vec2(0))
        out = in;
    const Vec2 along = Unit(in + out);
    // The divisor is the cosine of half the turn: a right angle gives 1 / 0.707, a step of 1.41.
    // The floor of 0.4 limits the step to 2.5, or a hairpin would throw its corner far out. Round
    // a clockwise outline, left is outwards.
    return Vec2(-along.y, along.x) / std::max(glm::dot(along, in), 0.4f);
}

float DistanceToOutline(Vec2 point, const Outline& outline)
{
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 start = outline[i];
        const Vec2 edge = outline[(i + 1) % outline.size()] - start;
        // Clamping keeps the nearest point on the edge itself, and the floor on the divisor covers
        // edges of no length.
        const float along =
            std::clamp(glm::dot(point - start, edge) / std::max(glm::dot(edge, edge), EPSILON), 0.f, 1.f);
        nearest = std::min(nearest, glm::distance(point, start + edge * along));
    }
    return nearest;
}

/// The line at that distance around the outline, corner for corner. Where it would fold over itself, as in a cove, the
/// corners of the fold meet in one point.
Outline Contour(const Outline& outline, float distance)
{
    constexpr float SLACK = 0.99f;
    const Outline offset = Offset(outline, distance);
    const size_t count = offset.size();
    std::vector<size_t> clear;
    // An offset corner that has come nearer to some edge than it was moved lies in a fold. The
    // slack allows for rounding.
    for (size_t i = 0; i < count; ++i)
        if (DistanceToOutline(offset[i], outline) >= distance * SLACK)
            clear.push_back(i);

    // Folded corners are moved, not removed, so that the result still pairs with the outline in
    // Bridge. If no corner is clear, the plain offset is returned.
    Outline contour = offset;
    for (size_t i = 0; i < clear.size(); ++i) {
        const size_t before = clear[i], after = clear[(i + 1) % clear.size()];
        for (size_t folded = (before + 1) % count; folded != after; folded = (folded + 1) % count)
            contour[folded] = (offset[before] + offset[after]) / 2.f;
    }
    return contour;
}

// The mean of the corners, so it leans towards where they are dense.
Vec2 CentreOf(const Outline& outline)
{
    return std::accumulate(outline.begin(), outline.end(), Vec2(0)) / static_cast<float>(outline.size());
}

// 0 degrees is +z and 90 is +x.
Vec3 Around(float degrees)
{
    const float angle = glm::radians(degrees);
    return {std::sin(angle), 0, std::cos(angle)};
}

// Gives `steps` + 1 points on a unit circle: -90 degrees is the bottom pole, 0 the widest point
// and 90 the top.
Outline ArcProfile(float fromDegrees, float toDegrees, int steps)
{
    Outline profile;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        profile.emplace_back(std::cos(angle), std::sin(angle));
    }
    return profile;
}

/// Closes the two cut ends of a partly turned profile.
void CapLathe(Faces& faces, Outline profile, Arc arc)
{
    // A torus profile ends where it began, and the repeated point would get in the way of ear
    // clipping.
    if (glm::distance(profile.front(), profile.back()) < EPSILON)
        profile.pop_back();
    MakeClockwise(profile);
    Faces section;
    // The section is filled lying flat, with radius as x and height as z, then stood up at each
    // end below.
    Fill(section, Row(profile, 0), true);
    // Each cut looks away from the solid. An arc from 0 to 90 starts at +z with a cut facing -90
    // degrees, which is -x, and ends at +x with one facing 180, which is -z.
    for (const auto& [angle, outwards] : {std::pair{arc.from, arc.from - 90}, std::pair{arc.to, arc.to + 90}}) {
        for (Face face : section) {
            for (Corner& corner : face)
                corner.position = Around(angle) * corner.position.x + Vec3(0, corner.position.z, 0);
            AddFacing(faces, std::move(face), Around(outwards));
        }
    }
}

} // namespace

// Sums the cross products of a fan from the first corner, so repeated or collinear corners add
// nothing and do not spoil the result.
Vec3 NormalOf(const Face& face)
{
    Vec3 sum(0);
    for (size_t i = 2; i < face.size(); ++i)
        sum += glm::cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
    return Unit(sum);
}

Faces Box(Vec3 size, float bevel, Vec2 taper)
{
    const Vec3 half = size / 2.f;
    // Beyond half the smallest side, opposite bevels would cross.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // A bevelled corner has three points, one on the face of each axis.
    const auto point = [&](Vec3 signs, int axis) {
        // With size 2 and bevel 0.1, the corner (1, 1, 1) has its x point at (1, 0.9, 0.9). With
        // no bevel the three points coincide, and Add drops the edge strips and corner triangles.
        Vec3 position = signs * (half - bevel);
        position[axis] = signs[axis] * half[axis];
        // The scale runs from 1 at the bottom to `taper` at the top. A box without height is not
        // tapered, which avoids dividing by zero.
        const Vec2 scale = glm::mix(Vec2(1), taper, size.y > 0 ? position.y / size.y + 0.5f : 0.f);
        Corner corner{position * Vec3(scale.x, 1, scale.y)};
        // Each point carries the normal of its own flat side, so shading runs smoothly across the
        // bevel from one side to the next.
        corner.smoothNormal[axis] = signs[axis];
        return corner;
    };

    Faces faces;
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3;
        const int third = (axis + 2) % 3;
        const auto signs = [&](float a, float b, float c) {
            Vec3 result;
            result[axis] = a;
            result[second] = b;
            result[third] = c;
            return result;
        };
        for (float a : {-1.f, 1.f}) {
            AddFacing(faces,
                      {point(signs(a, -1, -1), axis), point(signs(a, 1, -1), axis), point(signs(a, 1, 1), axis),
                       point(signs(a, -1, 1), axis)},
                      signs(a, 0, 0));
            // The strips between this axis and the next one. Over the three axes that covers all
            // 12 edges once.
            for (float b : {-1.f, 1.f}) {
                AddFacing(faces,
                          {point(signs(a, b, -1), axis), point(signs(a, b, 1), axis), point(signs(a, b, 1), second),
                           point(signs(a, b, -1), second)},
                          signs(a, b, 0));
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        const Vec3 signs(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        AddFacing(faces, {point(signs, 0), point(signs, 1), point(signs, 2)}, signs);
    }
    return faces;
}

Faces Lathe(const Outline& profile, int sides, Arc arc)
{
    const auto edgeNormal = [&](size_t edge) {
        const Vec2 along = Unit(profile[edge + 1] - profile[edge]);
        return Vec2(along.y, -along.x);
    };
    // Edges that meet at a shallow angle count as one curved surface.
    const auto normalAt = [&](size_t edge, size_t neighbour) {
        const Vec2 own = edgeNormal(edge);
        // The limit of 0.45 is an angle of about 63 degrees: a six-sided tube's 60 degree turns
        // blend, while a right angle stays sharp. An edge with no neighbour keeps its own normal.
        const bool blends = neighbour + 1 < profile.size() && glm::dot(own, edgeNormal(neighbour)) > 0.45f;
        return blends ? Unit(own + edgeNormal(neighbour)) : own;
    };
    // Half a step round, so that a solid with four sides stands square to the axes.
    const float start = arc.IsFull() ? 180.f / sides : 0;
    const auto row = [&](Vec2 point, Vec2 normal) {
        Face corners;
        // One corner more than there are sides. On a full turn the last repeats the first, which
        // is why the rows are bridged as open.
        for (int i = 0; i <= sides; ++i) {
            const Vec3 direction = Around(start + glm::mix(arc.from, arc.to, static_cast<float>(i) / sides));
            corners.push_back({direction * point.x + Vec3(0, point.y, 0), direction * normal.x + Vec3(0, normal.y, 0)});
        }
        return corners;
    };

    Faces faces;
    for (size_t edge = 0; edge + 1 < profile.size(); ++edge) {
        const Vec2 from = profile[edge];
        const Vec2 to = profile[edge + 1];
        // A flat end that reaches the axis becomes one polygon instead of a fan of thin triangles.
        // Its zero normal marks it as flat.
        const bool isDisc = arc.IsFull() && from.y == to.y && std::min(from.x, to.x) < EPSILON;
        if (isDisc)
            AddFacing(faces, row(from.x > to.x ? from : to, Vec2(0)), {0, edgeNormal(edge).y, 0});
        else
            Bridge(faces, row(from, normalAt(edge, edge > 0 ? edge - 1 : edge)), row(to, normalAt(edge, edge + 1)),
                   false);
    }
    // A profile of two points is a bare line and has no section to close.
    if (!arc.IsFull() && profile.size() > 2)
        CapLathe(faces, profile, arc);
    return faces;
}

Faces Sphere(int sides, int rings)
{
    return Lathe(ArcProfile(-90, 90, rings), sides, {});
}

Faces Dome(int sides, int rings, Arc arc)
{
    Outline profile = ArcProfile(0, 90, rings);
    // Starting from the centre adds the flat base.
    profile.insert(profile.begin(), Vec2(0));
    return Lathe(profile, sides, arc);
}

Faces Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides, Arc arc)
{
    bevel = std::min({bevel, topRadius, height});
    // The order runs from the centre of the base, out, up the side and back to the axis, so the
    // outside stays on the right.
    Outline profile{{0, 0}, {bottomRadius, 0}, {topRadius, height - bevel}, {topRadius - bevel, height}, {0, height}};
    // Without height only a disc is left, listed from rim to centre so that it faces up.
    if (height <= 0)
        profile = {{bottomRadius, 0}, {0, 0}};
    // With no bevel, or a top radius of zero, points coincide. An edge of no length between two
    // others would keep their normals from blending.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    return Lathe(profile, sides, arc);
}

Faces Pipe(float outerRadius, float innerRadius, float height, int sides, Arc arc)
{
    if (height <= 0)
        return Lathe({{outerRadius, 0}, {innerRadius, 0}}, sides, arc);
    // The profile runs up the outside, in across the top and down the inside; no edge joins the
    // last point to the first, so the underside has no face.
    return Lathe({{outerRadius, 0}, {outerRadius, height}, {innerRadius, height}, {innerRadius, 0}}, sides, arc);
}

Faces Torus(float radius, float tubeRadius, int sides, int tubeSides, Arc arc)
{
    // A whole turn from the bottom, outer side first, which keeps the outside on the right.
    Outline profile = ArcProfile(-90, 270, tubeSides);
    for (Vec2& point : profile)
        point = point * tubeRadius + Vec2(radius, 0);
    return Lathe(profile, sides, arc);
}

Faces Extrude(Outline outline, float height, float bevel, float flare, bool hasBottom)
{
    // Winding is settled before the three rows are made, so corner i is the same corner in each.
    // With height 2 and bevel 0.5 the shoulder lies at 1.5 and the top, drawn in by 0.5, at 2.
    MakeClockwise(outline);
    const Face foot = Row(Offset(outline, flare), 0);
    const Face shoulder = Row(outline, height - std::min(bevel, height));
    const Face top = Row(Offset(outline, -bevel), height);
    Faces faces;
    Bridge(faces, foot, shoulder, true);
    Bridge(faces, shoulder, top, true);
    Fill(faces, top, true);
    if (hasBottom)
        Fill(faces, foot, false);
    return faces;
}

Faces Ribbon(std::span<const Vec3> points, float width, float height, bool closed)
{
    const size_t count = points.size();
    const auto flat = [&](size_t i) { return Vec2(points[i].x, points[i].z); };
    const auto row = [&](float leftwards, float lift) {
        Face corners;
        for (size_t i = 0; i < count; ++i) {
            const size_t before = i > 0 ? i - 1 : closed ? count - 1 : i;
            const size_t after = i + 1 < count ? i + 1 : closed ? 0 : i;
            // The shift is level, so both edges keep the height of their point. At width 4 the
            // shore is 2 along the middle and 0 along the edges, which is why the flat band below
            // needs a middle row.
            corners.push_back(
                {.position = points[i] + OnGround(Mitre(flat(before), flat(i), flat(after)) * leftwards, lift),
                 .shore = width / 2 - std::abs(leftwards)});
        }
        return corners;
    };

    Faces faces;
    const float half = width / 2;
    if (height <= 0) {
        Bridge(faces, row(half, 0), row(0, 0), closed);
        Bridge(faces, row(0, 0), row(-half, 0), closed);
        return faces;
    }
    // The rows go up the left side, over the top and down the right; the underside gets no face.
    const Face rows[] = {row(half, 0), row(half, height), row(-half, height), row(-half, 0)};
    for (int i = 0; i < 3; ++i)
        Bridge(faces, rows[i], rows[i + 1], closed);
    if (!closed) {
        Add(faces, {rows[0].front(), rows[1].front(), rows[2].front(), rows[3].front()});
        Add(faces, {rows[3].back(), rows[2].back(), rows[1].back(), rows[0].back()});
    }
    return faces;
}

// Needs at least two points and one radius, since the radii are spread by dividing by the index of
// the last point.
Faces Tube(std::span<const Vec3> points, std::span<const float> radii, int sides)
{
    const size_t last = points.size() - 1;
    std::vector<Face> rows;
    Vec3 across(0);
    for (size_t i = 0; i <= last; ++i) {
        // The mean of the directions in and out, so a ring halves the bend at its point.
        const Vec3 along =
            Unit(Unit(points[i] - points[i > 0 ? i - 1 : i]) + Unit(points[std::min(i + 1, last)] - points[i]));
        // The starting direction must not run along the path, so a steep path starts from z
        // instead of up. Later rings carry on from the previous `across`, which keeps the tube
        // from twisting.
        if (i == 0)
            across = std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        across = Unit(across - along * glm::dot(across, along));

        // Radii are spread by point count, not by length. With 5 points and radii 1 and 0, point 1
        // has place 0.25 and radius 0.75.
        const float place = static_cast<float>(i * (radii.size() - 1)) / static_cast<float>(last);
        const auto index = static_cast<size_t>(place);
        const float radius = glm::mix(radii[index], radii[std::min(index + 1, radii.size() - 1)], glm::fract(place));
        Face& row = rows.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec3 turn = Around(360.f * (side + 0.5f) / sides);
            const Vec3 normal = across * turn.z + glm::cross(along, across) * turn.x;
            row.push_back({points[i] + normal * radius, normal});
        }
    }

    Faces faces;
    for (size_t i = 0; i < last; ++i)
        Bridge(faces, rows[i], rows[i + 1], true);
    // The sides have copied their corners by now, so the end rings can be changed: the first is
    // turned to face backwards, and both lose their round normals to be flat caps.
    std::ranges::reverse(rows.front());
    for (Face* end : {&rows.front(), &rows.back()}) {
        for (Corner& corner : *end)
            corner.smoothNormal = Vec3(0);
        Add(faces, *end);
    }
    return faces;
}

Faces Pool(Outline outline, float depth, std::span<const Opening> openings)
{
    MakeClockwise(outline);
    // A pool is calm: its banks count as nearer than they are, which keeps the foam to a thin line.
    constexpr float OPEN_WATER = 4;
    // The rim takes at most 0.4 of the way from the centre to the bank, so a small pool keeps some
    // inner surface: 1 away gives 0.4, while 5 away is held at 0.9.
    const float rim = std::min(0.9f, DistanceToOutline(CentreOf(outline), outline) * 0.4f);
    const Face inner = Row(Offset(outline, -rim), 0, OPEN_WATER);
    Faces faces;
    if (depth > 0) {
        const Face brim = Row(outline, 0, OPEN_WATER);
        const Face floor = Row(outline, -depth, OPEN_WATER);
        // Passing the upper row as the lower one turns the walls to face inwards.
        Bridge(faces, brim, floor, true);
        Fill(faces, floor, true);
        // This marks everything built so far, so it must come before the outer walls and the
        // surface are added.
        for (Face& face : faces) {
            for (Corner& corner : face) {
                corner.isLining = true;
                corner.smoothNormal = Math::Up;
            }
        }
        Bridge(faces, floor, brim, true);
    }
    Face bank = Row(outline, 0);
    for (Corner& corner : bank) {
        // An opening holds x, z and radius, so its `y` is compared with the corner's z.
        const auto isOpen = [&](const Opening& opening) {
            return std::hypot(corner.position.x - opening.x, corner.position.z - opening.y) <= opening.z;
        };
        if (std::ranges::any_of(openings, isOpen))
            corner.shore = OPEN_WATER;
    }
    Bridge(faces, bank, inner, true);
    Fill(faces, inner, true);
    return faces;
}

Faces Surf(Outline outline, float reach, bool endless)
{
    constexpr int RINGS = 6;
    constexpr float UNDER_THE_BANK = 0.4f;
    MakeClockwise(outline);

    Faces faces;
    Outline ring = outline;
    // The sheet starts a little inside the outline, with a negative shore, so water runs under the
    // bank and the shore passes through zero near the outline itself.
    Face inner = Row(Offset(outline, -UNDER_THE_BANK), 0, -UNDER_THE_BANK);
    if (!endless)
        Fill(faces, inner, true);
    for (int i = 1; i <= RINGS; ++i) {
        // The rings widen outwards: a reach of 42 puts them at 2, 6, 12, 20, 30 and 42, with the
        // finest steps by the bank.
        ring = Contour(outline, reach * static_cast<float>(i * i + i) / (RINGS * RINGS + RINGS));
        Face outer = Row(ring, 0, reach);
        // Distances are measured again, as folded corners do not lie at the ring's nominal
        // distance. The last ring keeps the full reach all round.
        for (size_t corner = 0; corner < ring.size() && i < RINGS; ++corner)
            outer[corner].shore = std::min(DistanceToOutline(ring[corner], outline), reach);
        Bridge(faces, outer, inner, true);
        inner = std::move(outer);
    }
    if (endless) {
        const Vec2 centre = CentreOf(outline);
        for (Vec2& point : ring)
            point = centre + Unit(point - centre) * HORIZON;
        Bridge(faces, Row(ring, 0, reach), inner, true);
    }
    return faces;
}

// Starts half a step round, as a full Lathe does, so both have their corners at the same angles.
// The result is clockwise.
Outline Circle(Vec2 radii, int sides)
{
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const Vec3 direction = Around(360.f * (i + 0.5f) / sides);
        outline.push_back(Vec2(direction.x, direction.z) * radii);
    }
    return outline;
}

Outline RoundedRectangle(Vec2 size, float cornerRadius)
{
    const Vec2 half = size / 2.f;
    // Staying just short of half leaves a straight piece on each side, so neighbouring corners
    // never share a point.
    cornerRadius = std::min({cornerRadius, half.x * 0.99f, half.y * 0.99f});
    const int steps = cornerRadius > 0 ? 4 : 0;
    const Vec2 signs[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // The quarter turns follow the order of `signs`, which makes the outline clockwise. A
            // radius of zero gives 4 points, any other 20.
            const Vec3 direction = Around(90.f * corner + 90.f * step / std::max(steps, 1));
            outline.push_back(signs[corner] * (half - cornerRadius) + Vec2(direction.x, direction.z) * cornerRadius);
        }
    }
    return outline;
}

// Returns as many corners as it is given, always clockwise. They pair with the input by index only
// if that was clockwise already. Moving a square out by 1 shifts each corner by 1.41.
Outline Offset(Outline outline, float distance)
{
    MakeClockwise(outline);
    const size_t count = outline.size();
    Outline moved;
    for (size_t i = 0; i < count; ++i)
        moved.push_back(outline[i] +
                        Mitre(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]) * distance);
    return moved;
}

std::vector<Vec3> Spline(std::span<const Vec3> points, int steps, bool closed)
{
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round, even for index -1. An open one repeats its end point, so the end
    // tangent follows the only span there.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // Tangents are sized to their own span, so that a short span beside a long one does not overshoot.
        const float span = glm::distance(at(i), at(i + 1));
        const Vec3 leaving = Unit(at(i + 1) - at(i - 1)) * span;
        const Vec3 arriving = Unit(at(i + 2) - at(i)) * span;
        // Each span leaves out its end, which the next one starts with. Three points at 4 steps
        // give 12 points when closed, and 9 when open, with the last point added below.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float rest = 1 - t;
            curve.push_back(glm::mix(at(i), at(i + 1), t * t * (3 - 2 * t)) +
                            (leaving * rest - arriving * t) * t * rest);
        }
    }
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

} // namespace Platform::Solids
