#pragma once

#include "platform/render/TriangleList.h"

namespace Platform {

/// Unlit lines and faces in world space, which the main camera draws over the world for one frame.
class DebugLines {
public:
    static void Line(Vec3 from, Vec3 to, Color color = Color::White);
    /// Faces are seen from both sides, and blend by their alpha.
    static void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    static void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);

    /// What is waiting: two vertices for each line, three for each triangle.
    static const std::vector<Vertex>& Lines();
    static const std::vector<Vertex>& Triangles();
    static void Clear();
};

} // namespace Platform
