#pragma once

#include "platform/base/Geometry.h"

#include <optional>

namespace Platform {

/// The surface that the game is laid out on, in pixels from the bottom left. It has a size even without a window.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();

    /// Asks for another size. A window is resized; the size changes at once either way.
    static void SetSize(int width, int height);

    /// The part that no notch or system bar covers: the whole screen unless one was set.
    static Rect SafeArea();
    static void SetSafeArea(std::optional<Rect> area);

    /// Whether the display is kept from going to sleep.
    static bool KeepsAwake();
    static void SetKeepsAwake(bool keep);

private:
    friend class Window;
    static void Resized(int width, int height, float pixelsPerPoint);
};

} // namespace Platform
