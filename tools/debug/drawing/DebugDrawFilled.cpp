/*
 * Draws filled shapes as triangles and their edges as lines, once the shader and material exist.
 * Points are placed by the DrawCall and then handed straight to DebugLines, so the choice made
 * with DrawLineFunc does not affect these edges, though the call still uses it up. Sectors share
 * one fixed vertex buffer: the inner arc comes first, the outer arc follows, and the next sector
 * overwrites both.
 */
#include "platform/render/DebugLines.h"
#include "platform/render/Material.h"
#include "tools/debug/drawing/DrawCall.h"

namespace BrellowEngine::DebugDraw {

namespace {

constexpr int _vertexBufferSize = 64;

std::array<Vec3, _vertexBufferSize> _vertexBuffer;
Handle<Shader> _shader;
Handle<Material> _material;

void DrawEdges(std::span<const Vec3> path, Color colour)
{
    for (size_t i = 1; i < path.size(); ++i)
        DebugLines::Line(path[i - 1], path[i], colour);
}

void DrawConvex(std::span<Vec3> corners, Color faceColour, Color edgeColour, const TransformPointFn& transformPointFn)
{
    const DrawCall call(&transformPointFn);
    if (!CheckMaterial())
        return;
    // Written back in place, so the transform runs once for each corner even though triangles and
    // edges share them.
    for (Vec3& corner : corners)
        corner = call.Place(corner);

    // A fan from corner 0: a quad gives 0-1-2 and 0-2-3, which matches the outline when the shape
    // is convex.
    if (faceColour.a > 0)
        for (size_t i = 2; i < corners.size(); ++i)
            DebugLines::Triangle(corners[0], corners[i - 1], corners[i], faceColour);
    if (edgeColour.a > 0) {
        DrawEdges(corners, edgeColour);
        DebugLines::Line(corners.back(), corners.front(), edgeColour);
    }
}

/// How many points the two arcs of a sector have.
struct SectorCounts {
    int inner;
    int outer;
    /// Inner to outer, before they were made to fit.
    float ratio;
};

std::optional<SectorCounts> CountSectorPoints(float innerLength, float outerLength, float maxEdgeLength)
{
    float inner = std::ceil(innerLength / maxEdgeLength) + 1;
    float outer = std::ceil(outerLength / maxEdgeLength) + 1;
    const float ratio = inner / outer;
    // Lengths of 50 and 100 with edges of 1 ask for 51 and 101 points. The ratio is 0.505, so the
    // outer arc gets 42 and the inner 21, which fits in 64 at the price of longer edges.
    if (inner + outer > _vertexBufferSize) {
        outer = std::floor(_vertexBufferSize / (ratio + 1));
        inner = std::max(std::floor(ratio * outer), 1.f);
    }
    if (inner + outer > _vertexBufferSize) {
        Log::Warning("[DebugDraw.DrawCircleSectorImmediate] Vertex buffer still too small after attempted fix");
        return std::nullopt;
    }
    // Also rejects NaN, as from a maxEdgeLength of zero, because a comparison with NaN is false.
    if (inner >= 1 && outer >= 1)
        return SectorCounts{static_cast<int>(inner), static_cast<int>(outer), ratio};
    return std::nullopt;
}

// Walks the outer arc and uses the ratio to find the inner point opposite. With 3 inner and 5
// outer points the inner index runs 0, 1, 2, 2. When it advances, an extra triangle fills the gap
// between the two inner points.
void FillSector(std::span<const Vec3> inner, std::span<const Vec3> outer, float ratio, Color colour)
{
    size_t previous = 0;
    for (size_t o = 0; o + 1 < outer.size(); ++o) {
        const float opposite = ratio * static_cast<float>(o);
        auto current = static_cast<size_t>(std::ceil(opposite));
        // The ratio predates the shrinking, so rounding up may pass the end: with 21 inner points,
        // 0.505 * 40 is 20.2, and index 21 becomes 20.
        if (current >= inner.size())
            current = static_cast<size_t>(opposite);
        if (current >= inner.size()) {
            Log::Warning("[DebugDraw.DrawCircleSectorImmediate] Inner vertex overflow for outer vertex {}", o);
            return;
        }
        if (current != previous)
            DebugLines::Triangle(outer[o], inner[previous], inner[current], colour);
        DebugLines::Triangle(outer[o], inner[current], outer[o + 1], colour);
        previous = current;
    }
}

} // namespace

bool CheckMaterial()
{
    // A failed lookup is tried again at the next call. Once found, the shader and its material are
    // kept.
    if (!_shader)
        _shader = Shader::Find(SHADER_NAME);
    if (_shader && !_material)
        _material = Asset::Create<Material>(_shader);
    return _shader && _material;
}

void DrawTriImmediate(Vec3 v0, Vec3 v1, Vec3 v2, Color faceColour, Color edgeColour,
                      const TransformPointFn& transformPointFn)
{
    std::array corners{v0, v1, v2};
    DrawConvex(corners, faceColour, edgeColour, transformPointFn);
}

void DrawQuadImmediate(Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3, Color faceColour, Color edgeColour,
                       const TransformPointFn& transformPointFn)
{
    std::array corners{v0, v1, v2, v3};
    DrawConvex(corners, faceColour, edgeColour, transformPointFn);
}

void DrawCircleSectorImmediate(Vec3 position, Quat rotation, float innerRadius, float outerRadius, float startAngle,
                               float endAngle, float maxEdgeLength, Color fillColour, Color edgeColour,
                               const TransformPointFn& transformPointFn)
{
    const DrawCall call(&transformPointFn);
    if (!CheckMaterial())
        return;
    const float sweep = std::abs(endAngle - startAngle);
    const std::optional<SectorCounts> counts =
        CountSectorPoints(sweep * innerRadius, sweep * outerRadius, maxEdgeLength);
    if (!counts)
        return;

    const auto buildArc = [&](int first, int count, float radius) {
        const std::span<Vec3> arc = std::span(_vertexBuffer).subspan(first, count);
        // Keeps its sign, so an end angle below the start works too. 5 points span 4 steps. An
        // inner radius of 0 gives a single point, for which the divisor is held at 1.
        const float step = (endAngle - startAngle) / static_cast<float>(std::max(count - 1, 1));
        for (int i = 0; i < count; ++i) {
            const float angle = startAngle + step * static_cast<float>(i);
            arc[i] = call.Place(position + rotation * (Vec3(std::cos(angle), std::sin(angle), 0) * radius));
        }
        return arc;
    };
    const std::span<const Vec3> inner = buildArc(0, counts->inner, innerRadius);
    const std::span<const Vec3> outer = buildArc(counts->inner, counts->outer, outerRadius);

    if (fillColour.a > 0)
        FillSector(inner, outer, counts->ratio, fillColour);
    if (edgeColour.a > 0) {
        DrawEdges(inner, edgeColour);
        DrawEdges(outer, edgeColour);
        DebugLines::Line(inner.front(), outer.front(), edgeColour);
        DebugLines::Line(inner.back(), outer.back(), edgeColour);
    }
}

} // namespace BrellowEngine::DebugDraw
