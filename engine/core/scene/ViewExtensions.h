#pragma once

#include "engine/core/Prelude.h"
#include "platform/render/Camera.h"

namespace Platform {
class Box;
}

// What cameras see, and where on the screen.
namespace BrellowEngine::Extensions {

/// In pixels from the bottom left, whatever `isZeroBottom` says.
Rect GetScreenSpaceRect(Box& rt, bool isZeroBottom = true);
/// x and y in pixels, z the depth.
Bounds WorldToScreenBounds(const Camera& cam, const Bounds& bounds);

/// In front of the camera and at least this share of the view away from its edges.
bool IsPointInFrustrum(const Camera& targ, Vec3 point, float normBorder = 0);
/// In front of the camera and at most this share of the view beyond its edges.
bool IsInView(const Camera& targ, Vec3 worldPoint, float normPadding = 0);
bool AreBoundsInView(const Camera& targ, const Bounds& bounds);
/// Depth is not tested, so a point behind the camera can pass.
bool IsOnScreen(Vec3 worldPos, Handle<Camera> camera);

/// Around every mesh at or below the object and around its origin, in its own space.
Bounds GetLocalMeshBounds(const SceneObject& targ);

/// Draws what is at or below the object for this frame, as if it stood there. Layer -1 keeps each object's own.
void Draw(Handle<SceneObject> targ, const Mat4& matrix, Handle<Camera> camera = {}, int layer = -1);
void Draw(Handle<SceneObject> targ, const SceneObject& transform, Handle<Camera> camera = {}, int layer = -1);
void Draw(Handle<SceneObject> targ, Vec3 position, Quat rotation, Vec3 scale, Handle<Camera> camera = {},
          int layer = -1);

} // namespace BrellowEngine::Extensions
