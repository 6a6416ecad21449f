/*
 * Holds an on or off state and shows the mark that belongs to it; a click flips it through SetOn,
 * which tells the listeners only of a real change.
 */
#include "platform/ui/Toggle.h"

namespace Platform {

void Toggle::Describe(Type<Toggle>& type)
{
    type.Base<Control>();
    type.Field("isOn", &Toggle::_isOn);
    type.Field("onMark", &Toggle::_onMark);
    type.Field("offMark", &Toggle::_offMark);
    type.Field("onChanged", &Toggle::OnChanged);
    type.Method("SetOn", &Toggle::SetOn);
}

void Toggle::Enabled()
{
    Control::Enabled();
    // Makes the marks agree with the loaded state, without raising OnChanged.
    SetOnSilently(_isOn);
}

void Toggle::SetOn(bool on)
{
    if (on == _isOn)
        return;
    SetOnSilently(on);
    OnChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on)
{
    _isOn = on;
    // A mark is optional: one that is neither named nor found is skipped.
    if (const Handle<SceneObject> mark = _onMark ? _onMark : Owner().Find("On"))
        mark->SetActive(on);
    if (const Handle<SceneObject> mark = _offMark ? _offMark : Owner().Find("Off"))
        mark->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (AcceptsInput())
        SetOn(!_isOn);
}

} // namespace Platform
