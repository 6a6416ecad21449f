#include "platform/ui/Slider.h"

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
    SetValueSilently(_value);
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueSilently(value);
    if (_value != before)
        OnChanged.Raise(_value);
}

void Slider::SetValueSilently(float value)
{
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
    const Rect range = mover ? mover->ParentRect() : track->LocalRect();
    SetNormalizedValue(Math::InverseLerp(range.x, range.Max().x, local->x));
}

} // namespace Platform
