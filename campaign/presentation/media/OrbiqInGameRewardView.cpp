/*
 * Shows a reward as a currency icon and a formatted amount. ShowInGameReward is the entry that
 * accepts a missing reward: it sends that case to Release, since Configure requires a reward.
 */
#include "campaign/presentation/media/OrbiqInGameRewardView.h"

#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/media/OrbiqImageView.h"
#include "platform/base/Text.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

void OrbiqInGameRewardView::Describe(Type<OrbiqInGameRewardView>& type)
{
    type.Field("_currencyIconView", &OrbiqInGameRewardView::_currencyIconView);
    type.Field("_currencyAmountText", &OrbiqInGameRewardView::_currencyAmountText);
}

void OrbiqInGameRewardView::Configure(const InGameRewardPtr& reward)
{
    RequireArgument(reward, "reward");
    // The currency's name serves as the icon's id, and the bound pointer keeps the currency alive
    // while the icon view holds the source.
    if (const InGameCurrencyPtr& currency = reward->currency(); currency && _currencyIconView)
        _currencyIconView->Configure(currency->name(),
                                     std::bind_front(&OrbiqInGameCurrencyData::GetIconTexture, currency));
    SetText(_currencyAmountText, Text::From(reward->currencyAmount(), "N0"));
}

void OrbiqInGameRewardView::Release()
{
    ReleaseView(_currencyIconView);
}

void ShowInGameReward(Handle<OrbiqInGameRewardViewBase> view, const InGameRewardPtr& reward)
{
    if (!view)
        return;
    // Switched first, so Configure runs on a view already set active, and Release on one already
    // set inactive.
    SetActive(view, reward != nullptr);
    if (reward)
        view->Configure(reward);
    else
        view->Release();
}

} // namespace VantrixOrbiqSDK
