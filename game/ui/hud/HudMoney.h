#pragma once

#include "game/ui/SceneInstance.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"

namespace Velmor {

/// The money counter. An increase shows below it first, and slides up into the total.
class HudMoney : public Component, public SceneInstance<HudMoney> {
public:
    static void Describe(Type<HudMoney>& type);

    /// Where flying coins end; the origin without a counter.
    static Vec3 _pMoverDestination();

    /// Marks the increase as ticket sales.
    void SetTicketIcon(bool isActive);
    void HandleEarningBoost();

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override { _previousMoney = 0; }
    void OnMoneyValueChanged(double value);
    void ShowIncrease(double increase);
    void OnIncreaseArrived();
    void HideIncrease();

    Handle<Label> _moneyText;
    Handle<Box> _addedMoneyRect;
    Handle<Box> _moneyRect;
    Handle<Label> _addedMoneyText;
    Handle<Group> _addMoneyCanvasGroup;
    Handle<SceneObject> _arrow;
    Handle<SceneObject> _tickets;
    Handle<SceneObject> _earningBoost;
    Handle<Label> _earningBoostText;
    double _previousMoney = 0;
};

} // namespace Velmor
