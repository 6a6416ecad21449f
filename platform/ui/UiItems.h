#pragma once

#include "platform/ui/paint/DrawList.h"

namespace Platform {

class Box;
class Camera;
class Canvas;
class Graphic;

/// A graphic, or a box that catches touches, with all that the canvases, groups and masks above it make of it.
/// Good until the scene next changes.
struct UiItem {
    /// In pixels from the bottom left, before masks.
    Rect ScreenRect() const;
    bool Covers(Vec2 screenPoint) const;

    Box* box = nullptr;
    /// Null for a pointer handler.
    Graphic* graphic = nullptr;
    const Canvas* root = nullptr;
    /// From its object's space.
    Mat4 toClip;
    ClipArea clip;
    float alpha = 1;
    bool catchesPointer = false;
    int order = 0;
    /// How far away a world canvas is.
    float depth = 0;
};

/// Each fills the list back to front.
namespace UiItems {

void OnScreen(std::vector<UiItem>& items);
void SeenBy(const Camera& camera, std::vector<UiItem>& items);
/// All that is in the world or on the screen, laid out afresh, and the pointer handlers with it.
void ForPointer(std::vector<UiItem>& items);

/// Work that sets alphas, touch areas or places from where things lie on the screen runs here, before any list is
/// filled, so that it is done when something is drawn, touched or looked for, and not in a frame that does neither.
/// They run in the order in which they were added; adding one again changes nothing.
void AddPreparation(void (*prepare)());

/// The smallest rectangle of pixels around a local one.
Rect Project(const Mat4& toClip, const Rect& local, Vec2 pixelSize);
/// The point of the local plane z = 0 under a pixel of the screen.
std::optional<Vec2> Unproject(const Mat4& toClip, Vec2 screenPoint);

} // namespace UiItems
} // namespace Platform
