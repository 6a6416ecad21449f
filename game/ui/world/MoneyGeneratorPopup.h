#pragma once

#include "game/ui/world/MoneyPopup.h"

namespace Velmor {

/// The popup over a concession stand, which the player taps to collect its takings.
class MoneyGeneratorPopup : public MoneyPopup {
public:
    static constexpr float MOVE_DELAY = 0.5f;

    static void Describe(Type<MoneyGeneratorPopup>& type);

    void OnPressed();
    void ShowMoneyText(double value);

    Event<> _OnPressed;

private:
    void Created() override;

    /// In its parent's space, as the popup turns with the camera.
    Vec3 _originalTextPosition{0, 0, 0};
};

} // namespace Velmor
