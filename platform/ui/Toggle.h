#pragma once

#include "platform/ui/Control.h"

namespace Platform {

/// Shows its child "On" or its child "Off", unless other objects are named.
class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// Raises `OnChanged` when that changes it.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    Listeners<bool> OnChanged;

protected:
    void Enabled() override;

private:
    void SetOnSilently(bool on);

    bool _isOn = false;
    Handle<SceneObject> _onMark;
    Handle<SceneObject> _offMark;
};

} // namespace Platform
