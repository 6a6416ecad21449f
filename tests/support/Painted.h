#pragma once

#include "platform/base/Geometry.h"

#include <optional>

namespace Platform {
class Graphic;
}

/// The rectangle of pixels, from the bottom left of the screen, that covers every corner of what a graphic on the
/// screen paints, as the screen's pass paints it: through the masks above it, with its own cuts. None when it paints
/// nothing.
std::optional<Platform::Rect> PaintedRect(Platform::Graphic& graphic);
