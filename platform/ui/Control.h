#pragma once

#include "platform/scene/Listeners.h"
#include "platform/ui/Box.h"
#include "platform/ui/Pointer.h"

namespace Platform {

/// Something that the player operates. It shades the graphic on its object while it is pressed or locked.
class Control : public Widget, public IPressHandler {
public:
    static void Describe(Type<Control>& type);

    /// Its own flag.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// It is enabled and interactable, and so is every group above it.
    bool AcceptsInput() const;
    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Created() override { GetBox(); }
    void Enabled() override { RefreshShade(); }
    void Disabled() override { _isPressed = false; }

private:
    void RefreshShade();

    bool _interactable = true;
    bool _isPressed = false;
    Color _pressedShade{0.9f, 0.9f, 0.9f};
    Color _lockedShade = Color::White;
};

} // namespace Platform
