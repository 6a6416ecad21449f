#pragma once

#include "engine/ui/widgets/ProjectButton.h"
#include "game/GameDefines.h"
#include "game/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

/// A button with a price, which lets a press through only when the wallet can pay. Whoever listens takes the price.
class PurchaseOrUpgradeButton : public Component {
public:
    static constexpr std::string_view LOCALISED_FREE_NODE = "BTN_FREE";

    static void Describe(Type<PurchaseOrUpgradeButton>& type);

    /// A gem price of 0 beside a money price means that gems do not buy it, not that it is free.
    static bool HasGemPrice(double money, double gems) { return gems > 0 || money <= 0; }

    void Configure(double cost);
    void OnPressed();
    void ForceRebuild();
    void UpdateButtonInteractable();
    /// Takes that much of its currency from the wallet, unless it is free.
    void Charge(double price) const;

    bool _pIsFree() const { return _isFree; }
    void _pIsFree(bool isFree);
    Vec3 _pPosition() const { return Owner().Position(); }
    Handle<ProjectButton> _pButton() const { return _button; }

    Event<ECurrencyType> _OnPressed;
    inline static Event<> _OnAnyPurchaseOrUpgradeButtonPressed;

private:
    void Enabled() override;
    void Tick() override { UpdateButtonInteractable(); }
    bool IsAffordable() const;

    ECurrencyType _currencyType{};
    Handle<ProjectButton> _button;
    Handle<Label> _costText;
    Handle<SceneObject> _icon;
    Handle<Box> _contentRect;
    Handle<Sprite> _disabledSprite;
    Handle<Sprite> _defaultSprite;
    Handle<Image> _image;
    double _cost = 0;
    bool _isFree = false;
};

} // namespace Velmor
