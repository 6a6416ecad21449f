#pragma once

#include "game/park/areas/items/AreaItemMoneyGenerator.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

namespace Velmor {

class ProgressPopup;

/// What a stand's popup and a visitor's tip share: a dial or a ready marker, and an amount that floats away.
class MoneyPopup : public Component {
public:
    static constexpr float MONEY_TEXT_UP_OFFSET = 4;
    static constexpr float MOVE_DURATION = 0.75f;
    static constexpr float FADE_DURATION = 0.35f;

    static void Describe(Type<MoneyPopup>& type);

    void SwitchState(AreaItemMoneyGenerator::EState state);
    void UpdateProgressDial(float value);

protected:
    void Created() override;
    void Tick() override;

    /// Shows the amount there, and answers whether it has the widgets to.
    bool PlaceMoneyText(double value, Vec3 position);
    /// The amount rises and fades, and the dial comes back.
    void FloatMoneyText(float delay);
    static bool IsCameraBeingMoved();

    Handle<SceneObject> _content;

private:
    void FadeMoneyText();

    Handle<SceneObject> _ready;
    Handle<ProgressPopup> _progressPopup;
    Handle<Label> _moneyText;
    Handle<Group> _moneyCanvasGroup;
};

} // namespace Velmor
