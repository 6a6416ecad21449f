/*
 * Moves a content box between the bounds that Travel derives from the sizes of the content and the
 * viewport. A drag sets the position from the finger and may stretch it past those bounds, while
 * LateTick measures the speed. Once the grip is gone, LateTick lets that speed run down and draws
 * the content back inside. The wheel and SetNormalizedPosition end the glide and place the content
 * directly. The grip decides which half of LateTick runs, so it is cleared both when a drag ends
 * and when the view is disabled.
 */
#include "platform/ui/ScrollView.h"

#include "platform/base/Clock.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/Mask.h"

namespace Platform {
namespace {

/// Lengths are canvas units. Rates are how many times a second something falls to 1/e.
constexpr float WheelNotch = 140;
constexpr float GlideRate = 2.5f;
constexpr float ReturnRate = 14;
constexpr float VelocityMemoryRate = 20;
constexpr float RestSpeed = 12;
constexpr float FarthestPull = 260;

Vec2 Within(Vec2 position, const Rect& travel)
{
    return glm::clamp(position, travel.Min(), travel.Max());
}

} // namespace

void ScrollView::Describe(Type<ScrollView>& type)
{
    type.Field("viewport", &ScrollView::_viewport);
    type.Field("content", &ScrollView::_content);
    type.Field("horizontal", &ScrollView::_horizontal);
    type.Field("vertical", &ScrollView::_vertical);
    type.Field("fitUpTo", &ScrollView::_fitUpTo);
}

void ScrollView::Created()
{
    Viewport()->Owner().GetOrAddComponent<Mask>();
}

void ScrollView::Disabled()
{
    _grip.reset();
    StopMoving();
}

Handle<Box> ScrollView::Viewport() const
{
    return _viewport ? _viewport : &GetBox();
}

Handle<Box> ScrollView::Content() const
{
    if (_content)
        return _content;
    const SceneObject& viewport = Viewport()->Owner();
    return viewport.ChildCount() > 0 ? viewport.Child(0).GetComponent<Box>() : nullptr;
}

void ScrollView::SetAxes(bool horizontal, bool vertical)
{
    _horizontal = horizontal;
    _vertical = vertical;
}

Rect ScrollView::Travel(Box& content) const
{
    const Rect view = Viewport()->LocalRect();
    const Rect local = content.LocalRect();
    const Vec2 scale(content.Owner().LocalScale());
    const Vec2 position = content.AnchoredPosition();
    const Vec2 lowerEdge = Vec2(content.Owner().LocalPosition()) + local.Min() * scale;

    // Content that is smaller than the view rests where its pivot says.
    const Vec2 excess = local.Size() * scale - view.Size();
    // The position at which the lower left corners meet. Smaller content moves on by its pivot's
    // share of the free room: 300 high in a view of 400 with a pivot of 1, it goes up by 100, to
    // the top.
    Vec2 max = position + view.Min() - lowerEdge - glm::min(excess, 0.f) * content.Pivot();
    // Content 1000 high in a view of 400 can go 600 below the maximum, where the top edges meet.
    Vec2 min = max - glm::max(excess, 0.f);
    for (const int axis : {Horizontal, Vertical}) {
        if (!(axis == Horizontal ? _horizontal : _vertical))
            min[axis] = max[axis] = position[axis];
    }
    return Rect::FromMinMax(min, max);
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Handle<Box> content = Content();
    if (!content)
        return {0, 1};
    const Rect travel = Travel(*content);
    const Vec2 position = content->AnchoredPosition();
    // At the greatest x the left edges meet, which reads as 0; at the lowest y the top edges meet,
    // which reads as 1.
    return {Math::InverseLerp(travel.Max().x, travel.x, position.x),
            1 - Math::InverseLerp(travel.y, travel.Max().y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    StopMoving();
    const Handle<Box> content = Content();
    if (!content)
        return;
    // The travel depends on the content's size, so it is measured only after the layout.
    LayOut(*content);
    const Rect travel = Travel(*content);
    content->SetAnchoredPosition(travel.Max() -
                                 travel.Size() * Vec2(Math::Clamp01(position.x), Math::Clamp01(position.y)));
}

void ScrollView::LayOut(Box& content)
{
    content.LayOutNow();
    const Handle<Box> viewport = Viewport();
    if (_fitUpTo <= 0 || !viewport)
        return;
    const float height = std::min(content.Size().y, _fitUpTo);
    // In a line, the layout has the last word, and may give the view less when its room runs short.
    if (const Handle<LayoutItem> item = viewport->GetComponent<LayoutItem>())
        return item->SetPreferredSize({item->PreferredSize().x, height});
    if (std::abs(viewport->Size().y - height) > 0.01f)
        viewport->SetSize(1, height);
}

void ScrollView::OnDragBegin(const PointerEvent& event)
{
    const Handle<Box> content = Content();
    const std::optional<Vec2> finger = Viewport()->ScreenToLocal(event.pressPosition);
    if (!content || !finger)
        return;
    _lastPosition = content->AnchoredPosition();
    _grip = _lastPosition - *finger;
    StopMoving();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const Handle<Box> content = Content();
    const std::optional<Vec2> finger = Viewport()->ScreenToLocal(event.position);
    if (!content || !finger || !_grip)
        return;
    const Vec2 wanted = *_grip + *finger;
    const Vec2 allowed = Within(wanted, Travel(*content));
    // Half the overshoot, bent so that it stays below FarthestPull: a finger 520 past the end
    // gives a pull of 260, which moves the content by 130. A locked axis is multiplied by 0.
    const Vec2 pull = (wanted - allowed) * Vec2(_horizontal, _vertical) / 2.f;
    content->SetAnchoredPosition(allowed + pull / (1.f + glm::abs(pull) / FarthestPull));
}

void ScrollView::OnDragEnd(const PointerEvent&)
{
    _grip.reset();
}

void ScrollView::OnWheel(float notches)
{
    const Handle<Box> content = Content();
    if (!content)
        return;
    StopMoving();
    // With both axes on, the wheel moves only the vertical one.
    const Vec2 step = (_vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * WheelNotch;
    content->SetAnchoredPosition(Within(content->AnchoredPosition() + step, Travel(*content)));
}

void ScrollView::LateTick()
{
    const Handle<Box> content = Content();
    const float seconds = Clock::UnscaledDeltaTime();
    if (!content || seconds <= 0)
        return;

    const Vec2 position = content->AnchoredPosition();
    if (_grip) {
        const Vec2 measured = (position - std::exchange(_lastPosition, position)) / seconds;
        // At 60 frames a second the old velocity keeps exp(-20 / 60), about 72%, so one uneven
        // frame does not decide the throw. A finger that rests for a tenth of a second leaves
        // about 14% of it.
        _velocity = Math::Lerp(measured, _velocity, std::exp(-VelocityMemoryRate * seconds));
        return;
    }

    LayOut(*content);
    const Vec2 glided = position + _velocity * seconds;
    const Vec2 allowed = Within(glided, Travel(*content));
    // The exponentials make the motion the same at any frame rate. At 60 frames a second, 100
    // units beyond the end become about 79; the last half unit is dropped, since the decay alone
    // would not reach zero.
    Vec2 beyond = (glided - allowed) * std::exp(-ReturnRate * seconds);
    if (Math::Length(beyond) < 0.5f)
        beyond = {};
    // Past the end the speed falls much faster, at 28 instead of 2.5, so that a throw does not
    // fight the way back.
    _velocity *= std::exp(-(beyond == Vec2() ? GlideRate : 2 * ReturnRate) * seconds);
    if (Math::Length(_velocity) < RestSpeed)
        StopMoving();
    if (Math::Distance(allowed + beyond, position) > 0.01f)
        content->SetAnchoredPosition(allowed + beyond);
}

} // namespace Platform
