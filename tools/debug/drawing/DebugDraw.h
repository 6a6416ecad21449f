#pragma once

#include "engine/core/Prelude.h"

/// Wire and filled shapes in world space, which show for one frame.
namespace BrellowEngine::DebugDraw {

using DDrawLineFunc = void (*)(Vec3 start, Vec3 end, Color colour);
/// When given, every point passes through it before it is drawn.
using TransformPointFn = std::function<Vec3(Vec3)>;

/// Debug lines always show; gizmo lines only while gizmos are switched on.
enum class EDrawLineFunc { Null, Debug, Gizmos };

inline constexpr float DefaultPlaneRes = 1;
inline constexpr std::string_view SHADER_NAME = "DebugDrawShader";

/// Chooses the lines of the next shape alone. A second choice before that is refused with a warning.
void DrawLineFunc(EDrawLineFunc value);
void ShowGizmos(bool show);

void DrawLine(Vec3 start, Vec3 end, Color colour);
/// Right in red, up in green and forward in blue.
void DrawTransform(Vec3 position, Quat rotation, Vec3 scale);

/// A grid with lines `res` apart. Nothing for a zero normal, or one parallel to the hint, which is forward by default.
void DrawPlane(Vec3 pos, Vec3 normal, float size, Color colour, std::optional<Vec3> fwdHint = {},
               float res = DefaultPlaneRes);
// These draw it around the point of the plane that is nearest to `pos`.
void DrawPlane(Vec3 pos, Vec3 normal, float distance, float size, Color colour, std::optional<Vec3> fwdHint = {},
               float res = DefaultPlaneRes);
void DrawPlane4(Vec3 pos, Vec4 plane, float size, Color colour, std::optional<Vec3> fwdHint = {},
                float res = DefaultPlaneRes);

// These two are in the space of `tm`, when there is one.
void DrawBox(Vec3 centre, Vec3 extents, Color colour, Handle<SceneObject> tm = {});
void DrawStar(Vec3 pos, float innerRadius, float outerRadius, Color colour, Handle<SceneObject> tm = {});

// Round shapes have at least four segments, each at most `arcLength` long.
void DrawCylinder(Vec3 centre, float radius, float height, float arcLength, Color colour,
                  const TransformPointFn& transformPointFn = {});
void DrawCircle(Vec3 centre, float radius, float arcLength, Color colour,
                const TransformPointFn& transformPointFn = {});
void DrawCircleXZ(Vec3 centre, float radius, float arcLength, Color colour,
                  const TransformPointFn& transformPointFn = {});
void DrawRectangleXZ(Vec3 centre, float width, float height, Color colour,
                     const TransformPointFn& transformPointFn = {});

// Filled shapes. A colour without alpha leaves its face or its edges out.
void DrawTriImmediate(Vec3 v0, Vec3 v1, Vec3 v2, Color faceColour, Color edgeColour,
                      const TransformPointFn& transformPointFn = {});
void DrawQuadImmediate(Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3, Color faceColour, Color edgeColour,
                       const TransformPointFn& transformPointFn = {});
/// A piece of a ring in the local xy plane, with angles in radians. It has at most 64 points.
void DrawCircleSectorImmediate(Vec3 position, Quat rotation, float innerRadius, float outerRadius, float startAngle,
                               float endAngle, float maxEdgeLength, Color fillColour, Color edgeColour,
                               const TransformPointFn& transformPointFn = {});
/// Whether filled shapes can be drawn.
bool CheckMaterial();

} // namespace BrellowEngine::DebugDraw
