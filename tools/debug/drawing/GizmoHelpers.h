#pragma once

#include "engine/core/Prelude.h"

/// Marks for a scene editor's view. The running game draws none of them.
namespace BrellowEngine::GizmoHelpers {

inline void DrawWireCapsule(Vec3 /*pos*/, Quat /*rot*/, float /*radius*/, float /*height*/, std::optional<Color> = {})
{}
inline void DrawLabel(Vec3 /*pos*/, std::string_view /*text*/, int /*fontSize*/, std::optional<Color> = {}) {}
inline void DrawArrow(Vec3 /*pos*/, Vec3 /*direction*/, float /*arrowHeadLength*/ = 0.25f,
                      float /*arrowHeadAngle*/ = 20)
{}

} // namespace BrellowEngine::GizmoHelpers
