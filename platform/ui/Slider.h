#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Canvas;
class Label;

/// A value from left to right. It stretches its child "Bar" and moves its child "Knob", unless other boxes are named.
/// One that is not interactable is a progress bar, and lets touches pass. A label that it is given never straddles the
/// end of the bar, where the colours change under the letters: it is centred in the bar when the text fits there, else
/// in the rest of the track, and over the whole only when it fits in neither.
class Slider : public Control, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return _value; }
    /// Clamps, takes NaN for the minimum, and raises `OnChanged` when that changes the value.
    void SetValue(float value);
    void SetValueSilently(float value);

    bool WantsPointer() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Listeners<float> OnChanged;

protected:
    void Enabled() override;

private:
    void LateTick() override;
    float NormalizedValue() const { return Math::InverseLerp(_min, _max, _value); }
    void PlaceLabel();
    void SetNormalizedValue(float share) { SetValue(Math::Lerp(_min, _max, share)); }

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Handle<Box> _bar;
    Handle<Box> _knob;
    Handle<Label> _label;
    /// What it is drawn on, found when it shows.
    Handle<Canvas> _canvas;
    /// What the label was last placed from: the poses and boxes of the slider and its bar, the width of the text, the
    /// view of a world canvas and the window.
    struct Placing {
        uint32_t box = 0;
        uint32_t bar = 0;
        Rect boxRect;
        Rect barRect;
        float text = 0;
        Mat4 view{1};
        Vec2 window{0};
        bool operator==(const Placing&) const = default;
    };
    std::optional<Placing> _placing;
};

} // namespace Platform
