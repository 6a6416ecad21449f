/*
 * Gathers coloured vertices in two shared lists, one for lines and one for faces. They grow with
 * each call until Clear empties both.
 */
#include "platform/render/DebugLines.h"

namespace Platform {

namespace {

std::vector<Vertex> lines;
std::vector<Vertex> triangles;

void Add(std::vector<Vertex>& vertices, std::initializer_list<Vec3> points, Color color)
{
    for (Vec3 point : points)
        vertices.push_back({.position = point, .color = Rgba::From(color)});
}

} // namespace

void DebugLines::Line(Vec3 from, Vec3 to, Color color)
{
    Add(lines, {from, to}, color);
}

void DebugLines::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color)
{
    Add(triangles, {a, b, c}, color);
}

void DebugLines::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color)
{
    // Split along the diagonal from `a` to `c`, so the corners must follow the outline in order.
    Add(triangles, {a, b, c, a, c, d}, color);
}

const std::vector<Vertex>& DebugLines::Lines()
{
    return lines;
}

const std::vector<Vertex>& DebugLines::Triangles()
{
    return triangles;
}

void DebugLines::Clear()
{
    lines.clear();
    triangles.clear();
}

} // namespace Platform
