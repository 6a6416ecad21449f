#pragma once

#include "campaign/client/records/OrbiqInGameRewardData.h"

namespace Platform {
class Label;
}

namespace VantrixOrbiqSDK {

class OrbiqImageView;

class OrbiqInGameRewardViewBase : public Component {
public:
    virtual void Configure(const InGameRewardPtr& reward) = 0;
    virtual void Release() = 0;
};

/// A currency's icon and an amount. A reward without a currency leaves the icon as it was.
class OrbiqInGameRewardView : public OrbiqInGameRewardViewBase {
public:
    static void Describe(Type<OrbiqInGameRewardView>& type);

    void Configure(const InGameRewardPtr& reward) override;
    void Release() override;

private:
    Handle<OrbiqImageView> _currencyIconView;
    Handle<Label> _currencyAmountText;
};

/// Shows the view with this reward, or releases and hides it when there is none.
void ShowInGameReward(Handle<OrbiqInGameRewardViewBase> view, const InGameRewardPtr& reward);

} // namespace VantrixOrbiqSDK
