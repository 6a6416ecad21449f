#pragma once

#include "game/Prelude.h"

#include <source_location>

namespace Platform {
class ClipPlayer;
} // namespace Platform

/// How the overlays animate their widgets. A widget that the layout leaves out is skipped.
namespace Velmor::Widgets {

void Replay(Handle<ClipPlayer> animation);
/// Back to its own size and upright, after an animation was cut short.
void ResetPose(SceneObject& object);
/// Starts again from the plain scale. `where` is the caller, for the tweens' checks.
void Punch(Handle<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity = 1, float delay = 0,
           std::source_location where = std::source_location::current());

} // namespace Velmor::Widgets
