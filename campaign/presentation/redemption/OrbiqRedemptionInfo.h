/*
 * Separates the abstract base that the layout holds from the version that writes the information
 * to a label.
 */
#pragma once

#include "campaign/client/records/IOrbiqReward.h"

namespace Platform {
class Label;
}

namespace VantrixOrbiqSDK {

class OrbiqRedemptionInfoBase : public Component {
public:
    virtual void Configure(const OptionalText& userId, const RewardPtr& reward) = 0;
    virtual void Release() = 0;
};

/// Says how a prize is redeemed, or when it was.
class OrbiqRedemptionInfo : public OrbiqRedemptionInfoBase {
public:
    static void Describe(Type<OrbiqRedemptionInfo>& type);

    void Configure(const OptionalText& userId, const RewardPtr& reward) override;
    // Configure keeps nothing of the prize, so there is nothing to let go; the label keeps its
    // last text.
    void Release() override {}

protected:
    virtual std::string GetInfoTextString(const RewardPtr& reward) const;

private:
    Handle<Label> _infoText;
};

} // namespace VantrixOrbiqSDK
