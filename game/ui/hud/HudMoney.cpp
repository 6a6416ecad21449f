/*
 * Shows the player's money and animates a gain before adding it to the total. OnMoneyValueChanged
 * compares the new value with the last one: a gain leaves the old total in place and starts
 * ShowIncrease, whose rise ends in OnIncreaseArrived, which writes the total and fades the gain
 * out. A loss, or the first value after enabling, is written at once.
 */
#include "game/ui/hud/HudMoney.h"

#include "game/GlobalDefines.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/animation/Tween.h"

namespace Velmor {

namespace {

constexpr float FADE_SECONDS = 0.35f;
constexpr float RISE_DELAY = 0.75f;
constexpr float RISE_SECONDS = 0.75f;
constexpr float RISE_FROM = -50;

} // namespace

void HudMoney::Describe(Type<HudMoney>& type)
{
    type.Field("_moneyText", &HudMoney::_moneyText);
    type.Field("_addedMoneyRect", &HudMoney::_addedMoneyRect);
    type.Field("_moneyRect", &HudMoney::_moneyRect);
    type.Field("_addedMoneyText", &HudMoney::_addedMoneyText);
    type.Field("_addMoneyCanvasGroup", &HudMoney::_addMoneyCanvasGroup);
    type.Field("_arrow", &HudMoney::_arrow);
    type.Field("_tickets", &HudMoney::_tickets);
    type.Field("_earningBoost", &HudMoney::_earningBoost);
    type.Field("_earningBoostText", &HudMoney::_earningBoostText);
}

Vec3 HudMoney::_pMoverDestination()
{
    const Handle<HudMoney> counter = _pInstance();
    return counter && counter->_moneyText ? counter->_moneyText->Owner().Position() : Vec3(0);
}

void HudMoney::Created()
{
    CurrencyController::_OnMoneyValueChanged.Add(this, &HudMoney::OnMoneyValueChanged);
}

void HudMoney::Enabled()
{
    OnMoneyValueChanged(CurrencyController::GetMoney());
    HideIncrease();
    HandleEarningBoost();
}

void HudMoney::SetTicketIcon(bool isActive)
{
    Widgets::Show(_tickets, isActive);
    Widgets::Show(_arrow, !isActive);
}

void HudMoney::HandleEarningBoost()
{
    Widgets::Show(_earningBoost, ParkManager::_pEarningBoost() > 0);
    Widgets::SetText(_earningBoostText,
                     "+" + GlobalDefines::DoubleToFormattedString(ParkManager::_pEarningBoost()) + "%");
}

void HudMoney::OnMoneyValueChanged(double value)
{
    if (!_moneyText || !_addedMoneyText || !_addMoneyCanvasGroup || !_moneyRect || !_addedMoneyRect)
        return;
    const double previous = std::exchange(_previousMoney, value);
    // Going from 100 to 150 keeps 100 in the label and passes on 50. A previous value of 0 stands
    // for no earlier value, because Disabled resets it, so enabling does not animate the whole
    // balance as a gain.
    const bool isIncrease = previous > 0 && value > previous;
    _moneyText->SetText(GlobalDefines::DoubleToFormattedString(isIncrease ? previous : value));
    if (isIncrease)
        ShowIncrease(value - previous);
}

void HudMoney::ShowIncrease(double increase)
{
    // A second gain can come while the first is still rising. Killing the old tweens keeps the
    // earlier rise from ending and fading out the new amount; the label by then already includes
    // the first gain.
    Tween::KillAll(_addMoneyCanvasGroup);
    Tween::KillAll(_addedMoneyRect);
    Widgets::Show(_addedMoneyRect, true);
    _addedMoneyText->SetText(GlobalDefines::DoubleToFormattedString(increase));

    _addMoneyCanvasGroup->SetAlpha(0);
    Tween::Fade(_addMoneyCanvasGroup, 1, FADE_SECONDS).Ease(EEase::IN_OUT_QUAD);
    // The gain fades in within 0.35 seconds, waits until 0.75, then climbs from 50 below its
    // anchor and lands at 1.5 seconds.
    _addedMoneyRect->SetAnchoredPosition({0, RISE_FROM});
    Tween::MoveAnchoredY(_addedMoneyRect, 0, RISE_SECONDS)
        .Delay(RISE_DELAY)
        .OnComplete({this, &HudMoney::OnIncreaseArrived});
}

void HudMoney::OnIncreaseArrived()
{
    // The player may have bought something while it rose.
    _moneyText->SetText(GlobalDefines::DoubleToFormattedString(CurrencyController::GetMoney()));
    Tween::Fade(_addMoneyCanvasGroup, 0, FADE_SECONDS)
        .Ease(EEase::IN_OUT_QUAD)
        .OnComplete({this, &HudMoney::HideIncrease});
}

void HudMoney::HideIncrease()
{
    Widgets::Show(_addedMoneyRect, false);
    // The ticket mark goes away with the increase, which leaves the arrow for the next one.
    SetTicketIcon(false);
}

} // namespace Velmor
