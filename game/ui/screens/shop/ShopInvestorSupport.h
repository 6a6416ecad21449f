#pragma once

#include "game/Prelude.h"
#include "platform/ui/Label.h"

namespace Velmor {

/// The shop's entry for a pending investment: its amount, its count-down and the button that collects it.
class ShopInvestorSupport : public Component {
public:
    static void Describe(Type<ShopInvestorSupport>& type);

    void ShowInvestoreSupport();
    void HideInvestorSupport() { SetShown(false); }
    void OnCollectPressed();

private:
    void Tick() override;
    void SetShown(bool isShown);
    void Refresh();

    Handle<Label> _amountText;
    Handle<Label> _countdownText;
    Handle<SceneObject> _collectBtn;
    /// The layouts that it sits in, from the inside out.
    std::vector<Handle<Box>> _layouts;

    float _updateTimer = 0;
};

} // namespace Velmor
