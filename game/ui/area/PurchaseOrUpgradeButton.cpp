/*
 * Keeps a price button in step with the wallet: the cost given to Configure is compared with the
 * money or gem balance, and the result drives the price colour, the sprite and whether the button
 * can be pressed. Every tick repeats the comparison, so a balance that changes while the button is
 * on screen needs no event. A press only raises events; a listener takes the payment through
 * Charge.
 */
#include "game/ui/area/PurchaseOrUpgradeButton.h"

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/GlobalDefines.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"

namespace Velmor {

void PurchaseOrUpgradeButton::Describe(Type<PurchaseOrUpgradeButton>& type)
{
    type.Field("_currencyType", &PurchaseOrUpgradeButton::_currencyType);
    type.Field("_button", &PurchaseOrUpgradeButton::_button);
    type.Field("_costText", &PurchaseOrUpgradeButton::_costText);
    type.Field("_icon", &PurchaseOrUpgradeButton::_icon);
    type.Field("_contentRect", &PurchaseOrUpgradeButton::_contentRect);
    type.Field("_disabledSprite", &PurchaseOrUpgradeButton::_disabledSprite);
    type.Field("_defaultSprite", &PurchaseOrUpgradeButton::_defaultSprite);
    type.Field("_image", &PurchaseOrUpgradeButton::_image);
    type.Method("OnPressed", &PurchaseOrUpgradeButton::OnPressed);
}

void PurchaseOrUpgradeButton::Enabled()
{
    // Until a default sprite is known, UpdateButtonInteractable returns early, so the sprite
    // captured here cannot be the disabled one it swaps in.
    if (!_image)
        _image = GetComponent<Image>();
    if (!_defaultSprite && _image)
        _defaultSprite = _image->GetSprite();
}

void PurchaseOrUpgradeButton::Configure(double cost)
{
    _cost = cost;
    if (!_costText)
        return;
    _costText->SetText(GlobalDefines::DoubleToFormattedString(cost, Color::White));
    UpdateButtonInteractable();
    ForceRebuild();
}

// Leaving the free state goes back through Configure with the stored cost, because the free text
// has replaced the price in the label.
void PurchaseOrUpgradeButton::_pIsFree(bool isFree)
{
    _isFree = isFree;
    Widgets::Show(_icon, !isFree);
    if (!isFree)
        return Configure(_cost);

    Widgets::SetText(_costText, ProjectLocalisationFacade::GetLocalisedText(LOCALISED_FREE_NODE));
    Widgets::ColourPrice(_costText, true);
    if (_button)
        _button->_pInteractable(true);
    Widgets::SetSprite(_image, _defaultSprite);
    ForceRebuild();
}

void PurchaseOrUpgradeButton::ForceRebuild()
{
    Widgets::LayOut(_contentRect);
}

bool PurchaseOrUpgradeButton::IsAffordable() const
{
    const bool isGems = _currencyType == ECurrencyType::GEMS;
    // A balance equal to the cost is enough: 100 pays for 100, 99 does not.
    return _isFree || (isGems ? CurrencyController::_pGems() : CurrencyController::GetMoney()) >= _cost;
}

void PurchaseOrUpgradeButton::UpdateButtonInteractable()
{
    if (!_button || !_defaultSprite || !_disabledSprite)
        return;
    const bool isAffordable = IsAffordable();
    // An affordable button can still be held shut by ProjectButton; the price colour follows the
    // wallet alone.
    const bool isOpen = isAffordable && !ProjectButton::IsButtonDisabled(_button);
    Widgets::ColourPrice(_costText, isAffordable);
    Widgets::SetSprite(_image, isOpen ? _defaultSprite : _disabledSprite);
    _button->_pInteractable(isOpen);
}

void PurchaseOrUpgradeButton::OnPressed()
{
    if (!IsAffordable())
        return;
    _OnPressed.Raise(_currencyType);
    _OnAnyPurchaseOrUpgradeButtonPressed.Raise();
}

void PurchaseOrUpgradeButton::Charge(double price) const
{
    if (_isFree)
        return;
    if (_currencyType == ECurrencyType::GEMS)
        CurrencyController::DeductGems(price);
    else
        CurrencyController::DeductMoney(price);
}

} // namespace Velmor
