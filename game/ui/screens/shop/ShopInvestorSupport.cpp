/*
 * Shows a pending investment in the shop and lets the player collect it. The shop shows or hides
 * the entry when it opens; after that a timer refreshes the amount and the time left, and the
 * entry hides itself once there is no investment.
 */
#include "game/ui/screens/shop/ShopInvestorSupport.h"

#include "game/GlobalDefines.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/ui/screens/NumberFormat.h"
#include "game/ui/screens/Payout.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"

namespace Velmor {

void ShopInvestorSupport::Describe(Type<ShopInvestorSupport>& type)
{
    type.Field("_amountText", &ShopInvestorSupport::_amountText);
    type.Field("_countdownText", &ShopInvestorSupport::_countdownText);
    type.Field("_collectBtn", &ShopInvestorSupport::_collectBtn);
    type.Field("_layouts", &ShopInvestorSupport::_layouts);
    type.Method("OnCollectPressed", &ShopInvestorSupport::OnCollectPressed);
}

void ShopInvestorSupport::ShowInvestoreSupport()
{
    SetShown(true);
    Refresh();
}

void ShopInvestorSupport::SetShown(bool isShown)
{
    // Returning here when nothing changes saves laying out all the surrounding boxes again.
    if (Owner().IsActive() == isShown)
        return;
    Owner().SetActive(isShown);
    // Showing or hiding changes the room the entry takes. Inner boxes go first, as the outer ones
    // depend on their size.
    std::ranges::for_each(_layouts, Widgets::LayOut);
}

void ShopInvestorSupport::Tick()
{
    _updateTimer += Clock::DeltaTime();
    if (_updateTimer >= InvestmentManager::UPDATE_FREQ)
        Refresh();
}

void ShopInvestorSupport::Refresh()
{
    // Reset here and not in Tick, so a refresh on showing also starts a full interval.
    _updateTimer = 0;
    const Handle<InvestmentManager> investor = InvestmentManager::_pInstance();
    if (!investor || !investor->_pHasInvestment())
        return HideInvestorSupport();
    Widgets::SetText(_amountText, Widgets::Amount(investor->_pCurrentInvestment()));
    Widgets::SetText(_countdownText, Widgets::Duration(investor->_pRemaingTime().TotalSeconds()));
}

void ShopInvestorSupport::OnCollectPressed()
{
    // Sound and flying money follow only a claim that succeeded, while the entry hides either way.
    if (const Handle<InvestmentManager> investor = InvestmentManager::_pInstance();
        investor && investor->ClaimInvestment()) {
        Payout::PlaySound(GlobalDefines::AUDIO_GROUP_CASH);
        Payout::FlyMoney(_collectBtn);
    }
    HideInvestorSupport();
}

} // namespace Velmor
