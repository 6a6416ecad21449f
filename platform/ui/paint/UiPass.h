#pragma once

namespace Platform {

class Camera;

/// The renderer's hooks.
namespace UiPass {

/// The world canvases that this camera sees.
void DrawWorld(Camera& camera);
/// The screen canvases, and the immediate-mode UI over them.
void DrawScreen();

} // namespace UiPass
} // namespace Platform
