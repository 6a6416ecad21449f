#pragma once

#include "platform/ui/Box.h"

namespace Platform {

class Camera;

enum class CanvasSpace { Screen, World };

/// The root of a tree of boxes; disabling it hides the tree. On the screen it is a centred column 1080 units wide and
/// at least 1440 high, ten world units from top to bottom. In the world it keeps its own pose and size.
/// A canvas inside another takes the outer one's space, and sorts by itself once it has an order.
class Canvas final : public Widget {
public:
    static void Describe(Type<Canvas>& type);

    /// The outermost canvas at or above the object, active or not.
    static Handle<Canvas> RootOf(const SceneObject& object);
    /// The enabled ones, in the order in which they were enabled.
    static std::span<const Handle<Canvas>> All();
    /// Fits the screen canvases to the screen, and runs every layout that is due.
    static void LayOutAll();

    CanvasSpace Space() const { return _space; }
    /// A screen canvas stands in front of its camera, which must be orthographic and not below it in the tree.
    /// A world canvas is seen through its camera, or through the main one.
    Handle<Camera> ViewCamera() const;
    void SetViewCamera(Handle<Camera> camera);

    /// Higher orders are in front. Every screen canvas is in front of every world canvas.
    int SortingOrder() const { return _order.value_or(0); }
    void SetSortingOrder(int order) { _order = order; }
    bool HasSortingOrder() const { return _order.has_value(); }

    /// Whether the scenery in front of a world canvas hides it.
    bool IsOccluded() const { return _isOccluded; }

    /// Pixels for each canvas unit; 1 in the world.
    float ScaleFactor() const;
    /// The window's width beyond the column on each side, in canvas units.
    float SideMargin() const;

    /// The point of the canvas's plane under a pixel.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    /// None for a world canvas that no camera sees.
    std::optional<Mat4> WorldToClip() const;

private:
    void Enabled() override;
    void Disabled() override;

    void FitToScreen();

    CanvasSpace _space = CanvasSpace::Screen;
    Handle<Camera> _camera;
    std::optional<int> _order;
    bool _isOccluded = false;

    /// What it was last fitted to.
    struct Surroundings {
        Vec2 screen;
        Identity parent;
        uint32_t cameraPose = 0;
        bool operator==(const Surroundings&) const = default;
    } _fittedTo;
};

} // namespace Platform
