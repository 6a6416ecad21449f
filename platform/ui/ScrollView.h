#pragma once

#include "platform/ui/Box.h"
#include "platform/ui/Pointer.h"

namespace Platform {

/// Slides a content box inside a viewport by drag, inertia and wheel. Unless others are named, the viewport is its own
/// box and the content the viewport's first child. The content must be a child of the viewport.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Handle<Box> Viewport() const;
    void SetViewport(Handle<Box> viewport) { _viewport = viewport; }
    Handle<Box> Content() const;
    void SetContent(Handle<Box> content) { _content = content; }
    void SetAxes(bool horizontal, bool vertical);

    /// From 0 to 1 on each axis: (0, 1) is the top left. Setting it lays the content out first, and stops it.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMoving() { _velocity = {}; }

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void Created() override;
    void Disabled() override;
    void LateTick() override;

private:
    /// The anchored positions between which the content rests.
    Rect Travel(Box& content) const;
    /// Lays the content out, and lets the viewport follow its height where it is set to.
    void LayOut(Box& content);

    Handle<Box> _viewport;
    Handle<Box> _content;
    bool _horizontal = false;
    bool _vertical = true;
    /// Above 0, the viewport is as high as its content, up to this; so a short page sits in a short window.
    float _fitUpTo = 0;

    Vec2 _velocity;
    Vec2 _lastPosition;
    /// While it is dragged: the content's position less the finger's.
    std::optional<Vec2> _grip;
};

} // namespace Platform
