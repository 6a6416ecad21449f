#pragma once

#include "platform/base/Math.h"

namespace Platform {

class Painter;

/// The platform's side of the immediate-mode UI. It costs nothing until a `DrawGui` hook draws something.
namespace GuiFrame {

/// Calls the hooks.
void Run();
void Paint(Painter& painter);
/// Whether the last frame's UI takes a touch at this pixel.
bool Covers(Vec2 screenPoint);
/// Whether it takes every touch: it then takes the back key from the game too, as a page over the game would.
bool CoversScreen();

} // namespace GuiFrame
} // namespace Platform
