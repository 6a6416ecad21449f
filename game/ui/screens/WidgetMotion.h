#pragma once

#include "game/Prelude.h"

namespace Platform {
class ClipPlayer;
} // namespace Platform

/// How the overlays animate their widgets. A widget that the layout leaves out is skipped.
namespace Velmor::Widgets {

void Replay(Handle<ClipPlayer> animation);
/// Back to its own size and upright, after an animation was cut short.
void ResetPose(SceneObject& object);
/// Starts again from the plain scale.
void Punch(Handle<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity = 1, float delay = 0);

} // namespace Velmor::Widgets
