#pragma once

#include "game/Prelude.h"

namespace Platform {
class Box;
class Canvas;
} // namespace Platform

namespace Velmor {

/// Keeps the box of a button in the world at least so many pixels across on the screen, however far the camera
/// zooms out, so that a finger can still catch it. What it shows keeps its own size.
class TouchTarget : public Component {
public:
    static void Describe(Type<TouchTarget>& type);

private:
    void Created() override;
    void Enabled() override;
    void LateTick() override;

    float _minPixels = 0;
    Handle<Box> _box;
    /// What it is drawn on, found when it shows.
    Handle<Canvas> _canvas;
    Handle<Box> _canvasBox;
    /// The box's size as the content made it, in canvas units.
    Vec2 _authoredSize{0};
    /// What its size was last worked out from: the canvas's pose, the camera's view and the window.
    struct Seen {
        uint32_t pose = 0;
        Mat4 view{1};
        Vec2 window{0};
        bool operator==(const Seen&) const = default;
    };
    std::optional<Seen> _seen;
};

} // namespace Velmor
