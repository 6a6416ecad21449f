/*
 * Keeps a value within its limits and shows it through the anchors of a bar and a knob. Pointer
 * input becomes a share of the track, then a value, and passes through SetValue, which alone
 * raises OnChanged. SetValueSilently does the cleaning and the drawing for both paths. The label
 * is placed separately in LateTick, from measurements that are remembered so that an unchanged
 * slider costs only a comparison.
 */
#include "platform/ui/Slider.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Align.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace Platform {

void Slider::Describe(Type<Slider>& type)
{
    type.Base<Control>();
    type.Field("value", &Slider::_value);
    type.Field("min", &Slider::_min);
    type.Field("max", &Slider::_max);
    type.Field("wholeNumbers", &Slider::_wholeNumbers);
    type.Field("bar", &Slider::_bar);
    type.Field("knob", &Slider::_knob);
    type.Field("label", &Slider::_label);
    type.Field("onChanged", &Slider::OnChanged);
    type.Method("SetValue", &Slider::SetValue);
}

void Slider::Enabled()
{
    Control::Enabled();
    const auto findBox = [this](Handle<Box>& box, std::string_view name) {
        if (const Handle<SceneObject> child = box ? nullptr : Owner().Find(name))
            box = child->GetOrAddComponent<Box>();
    };
    findBox(_bar, "Bar");
    findBox(_knob, "Knob");
    // Brings a loaded value within the limits and puts the bar and knob in place, without telling
    // the listeners.
    SetValueSilently(_value);
    _canvas = Canvas::RootOf(Owner());
    _placing.reset();
}

void Slider::LateTick()
{
    PlaceLabel();
}

// Looked at each frame, as the text may change after the value, and a bar's box after both; measured on the screen
// only when one of them, or the view, has changed.
void Slider::PlaceLabel()
{
    if (!_label || !_bar || !_label->Owner().IsActiveInHierarchy()) {
        // Forgetting the last placing makes the label be measured afresh when it shows again.
        _placing.reset();
        return;
    }
    Box& box = GetBox();
    const TextLayout& layout = _label->LaidOut();
    float text = 0;
    for (const TextLayout::Glyph& glyph : layout.Glyphs())
        text += glyph.advance;
    text *= layout.FontSize();
    const Handle<Camera> camera = _canvas && _canvas->Space() == CanvasSpace::World ? _canvas->ViewCamera() : nullptr;
    const Placing now{box.Owner().PoseVersion(),
                      _bar->Owner().PoseVersion(),
                      box.LocalRect(),
                      _bar->LocalRect(),
                      text,
                      camera ? camera->ViewProjection() : Mat4(1),
                      Screen::Size()};
    // An empty _placing never equals a full one, so the first look after a reset goes on to
    // measure.
    if (std::exchange(_placing, now) == now)
        return;

    const Rect pixels = box.ScreenRect();
    if (pixels.width <= 0)
        return;
    const float unitsPerPixel = box.LocalRect().width / pixels.width;
    const Rect bar = _bar->ScreenRect();
    const float start = (bar.x - pixels.x) * unitsPerPixel;
    const float edge = (bar.Max().x - pixels.x) * unitsPerPixel;
    const float width = box.LocalRect().width;
    // Room for the letters' outline and a little air either side.
    const float needed = text + layout.FontSize();

    Box& label = _label->GetBox();
    // On a slider 400 wide with a bar from 0 to 300, a text of 100 at size 40 needs 140 and goes
    // in the bar. With the bar ending at 80 it goes in the remaining 320. A text of 200 with the
    // bar ending at 200 fits neither side and takes the whole width.
    if (edge - start >= needed)
        label.StretchAlong(Horizontal, start, width - edge);
    else if (width - start - edge >= needed)
        label.StretchAlong(Horizontal, edge, start);
    else
        label.StretchAlong(Horizontal, 0, 0);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueSilently(value);
    // Compares the cleaned value, so asking for 12 at a maximum of 10 raises nothing when it is at
    // 10 already.
    if (_value != before)
        OnChanged.Raise(_value);
}

void Slider::SetValueSilently(float value)
{
    // The limits come after the rounding and so win over it.
    _value = std::isnan(value) ? _min : Math::Clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    const float share = NormalizedValue();
    if (_bar)
        _bar->SetAnchors({0, _bar->AnchorMin().y}, {share, _bar->AnchorMax().y});
    if (_knob)
        _knob->SetAnchors({share, _knob->AnchorMin().y}, {share, _knob->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    const Handle<Box> mover = _knob ? _knob : _bar;
    const Handle<Box> track = mover ? mover->Owner().Parent()->GetComponentInParents<Box>() : &GetBox();
    const std::optional<Vec2> local = track && AcceptsInput() ? track->ScreenToLocal(event.position) : std::nullopt;
    if (!local)
        return;
    // The anchors are shares of the mover's parent, so the finger is measured there too. With
    // limits 0 and 10, a finger at 50 of 200 gives 2.5, or 3 in whole numbers.
    const Rect range = mover ? mover->ParentRect() : track->LocalRect();
    SetNormalizedValue(Math::InverseLerp(range.x, range.Max().x, local->x));
}

} // namespace Platform
