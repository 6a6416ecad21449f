/*
 * Breaks wire shapes down into single lines and sends each to the debug or the gizmo drawer. A
 * shape opens a DrawCall, works out its points and calls DrawLine, which looks up the drawer at
 * that moment. Since DrawLine opens a DrawCall too, a shared counter tracks the nesting, and the
 * chosen drawer is dropped when the count returns to zero. A caller therefore sets DrawLineFunc
 * just before the shape it is meant for.
 */
#include "tools/debug/drawing/DebugDraw.h"

#include "platform/render/DebugLines.h"
#include "tools/debug/drawing/DrawCall.h"

namespace BrellowEngine::DebugDraw {

namespace {

constexpr float FULL_TURN = 6.2831855f;

bool showsGizmos = false;

void DrawLine_Debug(Vec3 a, Vec3 b, Color c)
{
    DebugLines::Line(a, b, c);
}

void DrawLine_Gizmos(Vec3 a, Vec3 b, Color c)
{
    if (showsGizmos)
        DebugLines::Line(a, b, c);
}

// Indexed by EDrawLineFunc, so the order must match the enum. The null entry is not reached,
// because _drawLineFunc puts the default in its place.
constexpr std::array<DDrawLineFunc, 3> _drawLineFuncs{nullptr, &DrawLine_Debug, &DrawLine_Gizmos};
constexpr EDrawLineFunc _defaultDrawLineFunc = EDrawLineFunc::Debug;
EDrawLineFunc _overrideDrawLineFunc = EDrawLineFunc::Null;
int _drawLineOverrideLock = 0;

DDrawLineFunc _drawLineFunc()
{
    const bool isOverridden = _overrideDrawLineFunc != EDrawLineFunc::Null;
    return _drawLineFuncs[static_cast<size_t>(isOverridden ? _overrideDrawLineFunc : _defaultDrawLineFunc)];
}

// The centre is moved as a point, while the offset is only scaled and turned, so the object's
// position counts once.
Vec3 InSpaceOf(Handle<SceneObject> tm, Vec3 centre, Vec3 offset)
{
    return tm ? tm->ToWorldPoint(centre) + tm->ToWorldDirection(offset * tm->WorldScale()) : centre + offset;
}

/// In a corner's index, these bits say that it lies on the positive side of x, y and z.
constexpr std::array<int, 3> AXIS_BITS{4, 2, 1};

std::array<Vec3, 8> BoxCorners(Vec3 centre, Vec3 extents, Handle<SceneObject> tm)
{
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 is 4 + 1, so it lies at +x, -y and +z.
        const auto side = [corner](int axis) { return corner & AXIS_BITS[axis] ? 1.f : -1.f; };
        corners[corner] = InSpaceOf(tm, centre, extents * Vec3(side(0), side(1), side(2)));
    }
    return corners;
}

/// Calls `segment` with the angles at both ends of each.
void ForEachSegment(float radius, float arcLength, const auto& segment)
{
    const float needed = std::ceil(radius * FULL_TURN / arcLength);
    // A radius of 1 with arcs of 1 needs 6.28, so 7 segments. A zero arcLength makes the quotient
    // infinite or NaN, which must not reach the integer conversion.
    const int count = std::isfinite(needed) ? std::max(Math::CeilToInt(needed), 4) : 4;
    const float step = FULL_TURN / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        segment(step * static_cast<float>(i), step * static_cast<float>(i + 1));
}

Vec3 AroundY(float angle)
{
    return {std::sin(angle), 0, std::cos(angle)};
}

Vec3 AroundZ(float angle)
{
    return {std::cos(angle), std::sin(angle), 0};
}

void DrawRing(Vec3 centre, float radius, float arcLength, Color colour, const TransformPointFn& transformPointFn,
              Vec3 (*direction)(float angle))
{
    const DrawCall call(&transformPointFn);
    ForEachSegment(radius, arcLength, [&](float from, float to) {
        DrawLine(call.Place(centre + direction(from) * radius), call.Place(centre + direction(to) * radius), colour);
    });
}

} // namespace

void DrawCall::_OnBegin()
{
    ++_drawLineOverrideLock;
}

void DrawCall::_OnEnd()
{
    // Within DrawBox the count goes 1, 2, 1 for each line, so the choice lasts until the box
    // itself ends.
    if (--_drawLineOverrideLock == 0)
        _overrideDrawLineFunc = EDrawLineFunc::Null;
}

// Null is accepted at any time and withdraws a choice. When a second choice is refused, the first
// one stays.
void DrawLineFunc(EDrawLineFunc value)
{
    if (value != EDrawLineFunc::Null && _overrideDrawLineFunc != EDrawLineFunc::Null)
        Log::Warning("Override draw-line function already set");
    else
        _overrideDrawLineFunc = value;
}

void ShowGizmos(bool show)
{
    showsGizmos = show;
}

void DrawLine(Vec3 start, Vec3 end, Color colour)
{
    const DrawCall call;
    _drawLineFunc()(start, end, colour);
}

void DrawTransform(Vec3 position, Quat rotation, Vec3 scale)
{
    const DrawCall call;
    const Vec3 right = rotation * Vec3(1, 0, 0);
    const Vec3 up = rotation * Vec3(0, 1, 0);
    DrawLine(position, position + right * scale.x, Color(1, 0, 0, 1));
    DrawLine(position, position + up * scale.y, Color(0, 1, 0, 1));
    DrawLine(position, position + glm::cross(right, up) * scale.z, Color(0, 0, 1, 1));
}

void DrawPlane(Vec3 pos, Vec3 normal, float size, Color colour, std::optional<Vec3> fwdHint, float res)
{
    const DrawCall call;
    const Vec3 across = Math::Normalize(glm::cross(normal, fwdHint.value_or(Vec3(0, 0, 1))));
    const Vec3 along = Math::Normalize(glm::cross(across, normal));
    // A normal parallel to the hint has a zero cross product. The step must be positive, or the
    // loops below would not end.
    if (across == Vec3(0) || along == Vec3(0) || res <= 0)
        return;

    // Rounds to a whole number of steps so that a line passes through `pos`. Size 5 with res 2
    // starts at -2 and ends at 3, with lines at -2, 0 and 2.
    const float start = -std::trunc(size * 0.5f / res) * res;
    const float end = start + size;
    for (const auto& [step, line] : {std::pair(across, along), std::pair(along, across)})
        for (float t = start; t <= end; t += res)
            DrawLine(pos + t * step + start * line, pos + t * step + end * line, colour);
}

void DrawPlane(Vec3 pos, Vec3 normal, float distance, float size, Color colour, std::optional<Vec3> fwdHint, float res)
{
    // Takes the surplus distance off along the normal, which must have unit length: a point at
    // height 5 over a plane at 1 moves down by 4.
    DrawPlane(pos - normal * (glm::dot(pos, normal) - distance), normal, size, colour, fwdHint, res);
}

void DrawPlane4(Vec3 pos, Vec4 plane, float size, Color colour, std::optional<Vec3> fwdHint, float res)
{
    // The plane holds the points where dot(normal, point) + w = 0, so (0, 1, 0, -2) lies at y = 2.
    DrawPlane(pos, Vec3(plane), -plane.w, size, colour, fwdHint, res);
}

void DrawBox(Vec3 centre, Vec3 extents, Color colour, Handle<SceneObject> tm)
{
    const DrawCall call;
    const std::array<Vec3, 8> corners = BoxCorners(centre, extents, tm);
    // An edge joins two corners that differ in one bit. Starting from the corner without that bit
    // draws each of the 12 edges once.
    for (const int bit : {1, 2, 4})
        for (int corner = 0; corner < 8; ++corner)
            if (!(corner & bit))
                DrawLine(corners[corner], corners[corner | bit], colour);
}

void DrawStar(Vec3 pos, float innerRadius, float outerRadius, Color colour, Handle<SceneObject> tm)
{
    const DrawCall call;
    const std::array<Vec3, 8> corners = BoxCorners(pos, Vec3(innerRadius), tm);
    for (int axis = 0; axis < 3; ++axis) {
        for (const bool isPositive : {false, true}) {
            Vec3 tip(0);
            tip[axis] = isPositive ? outerRadius : -outerRadius;
            // A tip joins the 4 corners on its own side of the cube, which makes 24 lines for the
            // star.
            for (int corner = 0; corner < 8; ++corner)
                if (((corner & AXIS_BITS[axis]) != 0) == isPositive)
                    DrawLine(corners[corner], InSpaceOf(tm, pos, tip), colour);
        }
    }
}

void DrawCylinder(Vec3 centre, float radius, float height, float arcLength, Color colour,
                  const TransformPointFn& transformPointFn)
{
    const DrawCall call(&transformPointFn);
    const auto rim = [&](float angle, float y) { return call.Place(centre + AroundY(angle) * radius + Vec3(0, y, 0)); };
    const float top = height / 2;
    ForEachSegment(radius, arcLength, [&](float from, float to) {
        DrawLine(rim(from, -top), rim(to, -top), colour);
        DrawLine(rim(from, top), rim(to, top), colour);
        // One upright per segment is enough, as its far end is where the next segment starts.
        DrawLine(rim(from, -top), rim(from, top), colour);
    });
}

void DrawCircle(Vec3 centre, float radius, float arcLength, Color colour, const TransformPointFn& transformPointFn)
{
    DrawRing(centre, radius, arcLength, colour, transformPointFn, &AroundZ);
}

void DrawCircleXZ(Vec3 centre, float radius, float arcLength, Color colour, const TransformPointFn& transformPointFn)
{
    DrawRing(centre, radius, arcLength, colour, transformPointFn, &AroundY);
}

void DrawRectangleXZ(Vec3 centre, float width, float height, Color colour, const TransformPointFn& transformPointFn)
{
    const DrawCall call(&transformPointFn);
    const auto corner = [&](float x, float z) { return call.Place(centre + Vec3(x * width, 0, z * height) / 2.f); };
    // The corners run round the outline, so joining each to the next, with the index wrapping to
    // 0, closes it.
    const std::array corners{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
    for (size_t i = 0; i < corners.size(); ++i)
        DrawLine(corners[i], corners[(i + 1) % corners.size()], colour);
}

} // namespace BrellowEngine::DebugDraw
