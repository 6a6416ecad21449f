#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Align.h"

namespace Platform {

/// The usual anchors and pivots. `StretchTop` runs along the top edge, `StretchX` across the middle, and so on.
/// `Window` stretches and also covers what lies beside the portrait column of a wide window.
enum class Anchor {
    // clang-format off
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Stretch, StretchTop, StretchBottom, StretchLeft, StretchRight, StretchX, StretchY, Window,
    // clang-format on
};

/// A component that sizes or places boxes: its own, or those of its object's children.
class ILayout {
public:
    /// Called when something at or below its box has changed; again, when that changed sizes.
    virtual void Arrange() = 0;

protected:
    ~ILayout() = default;
};

/// An object's rectangle in the UI, in canvas units with y up. It hangs from two anchors in the nearest box above it,
/// and its pivot is the object's position: moving either one moves the other. A new box fills its parent.
class Box final : public Component {
public:
    static void Describe(Type<Box>& type);

    /// The box that the object hangs in: the nearest one above it, active or not.
    static Handle<Box> Above(const SceneObject& object);

    /// Anchors and pivot are shares of a rectangle, from its bottom left.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    /// Sets the pivot too.
    void SetAnchor(Anchor anchor);
    bool IsStretched(int axis) const { return _anchorMin[axis] != _anchorMax[axis]; }

    /// How far the pivot lies from its place between the anchors.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond the span of the anchors: the whole size, where they coincide.
    Vec2 ExtraSize() const { return _extraSize; }
    void SetExtraSize(Vec2 size);

    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
    Vec2 OffsetMin();
    Vec2 OffsetMax();
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() { return LocalRect().Size(); }
    /// These keep the anchors.
    void SetSize(Vec2 size);
    void SetSize(int axis, float size);

    /// Hangs it from the parent's left edge (horizontal) or top edge (vertical), this far in.
    void PlaceFromEdge(int axis, float distance, float size);
    /// Stretches it along the axis, this far in from the parent's lower and upper edges.
    void StretchAlong(int axis, float lowerInset, float upperInset);
    /// Gives it this size along the axis, whatever becomes of its parent.
    void FixSize(int axis, float size);

    /// Around the pivot, in the object's own space.
    Rect LocalRect();
    /// What it hangs in, in the space of the object's parent.
    Rect ParentRect();
    /// The smallest rectangle around it in pixels from the bottom left. Outside a canvas, world units count as pixels.
    Rect ScreenRect();
    /// The same through its canvas's way from the world to the screen, for a caller that measures many boxes of one
    /// canvas or camera and works that out once.
    Rect ScreenRect(const Mat4& worldToClip);
    /// Where a pixel lies on its plane, in the object's own space; none when it is flat or seen from the edge.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint);

    /// Runs the layouts at and below it now, instead of before the frame is drawn.
    void LayOutNow();
    /// For layouts, when something that they depend on has changed.
    void RequestLayout();

    Event<> OnResized;

private:
    friend class Canvas;

    static void Read(Box& box, const ContentNode& node);
    static void LayOutChildren(SceneObject& object);
    static void PlaceChildren(SceneObject& object, bool wholeTree);

    void Enabled() override { Place(); }

    Vec2 AnchorPoint(const Rect& parent) const;
    void FollowObject();
    void Place();

    Vec2 _anchorMin{0, 0};
    Vec2 _anchorMax{1, 1};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _position;
    Vec2 _extraSize;
    /// Taken off the parent's rectangle before the anchors apply.
    Insets _inset;
    bool _bleeds = false;
    bool _isAnchorWritten = false;

    Vec2 _size;
    /// Where it last put the object. Finding the object elsewhere means that code has moved it.
    Vec2 _placedAt;
    Handle<SceneObject> _placedUnder;
    bool _isPlaced = false;
    bool _needsLayout = true;
    uint32_t _laidOutStructure = 0;
};

/// A component that works on its object's box, and adds one when there is none.
class Widget : public Component {
public:
    Box& GetBox() const;

private:
    mutable Handle<Box> _ownBox;
};

} // namespace Platform
