/*
 * Joins the information, visit and e-mail parts of a prize's redemption behind one Configure and
 * one Release. The parts are held by their base classes, so a layout can be given other versions
 * of them.
 */
#pragma once

#include "campaign/presentation/Presentation.h"

namespace VantrixOrbiqSDK {

class OrbiqRedemptionEmailSectionBase;
class OrbiqRedemptionInfoBase;
class OrbiqRedemptionVisitSectionBase;

class OrbiqRedemptionLayoutBase : public Component {
public:
    virtual void Configure(const OptionalText& userId, const RewardPtr& reward, OnUserReward onQrCodeRedeem) = 0;
    virtual void Release() = 0;
};

/// The ways to redeem that a prize allows. One that has been redeemed shows only its information.
class OrbiqRedemptionLayout : public OrbiqRedemptionLayoutBase {
public:
    static void Describe(Type<OrbiqRedemptionLayout>& type);

    void Configure(const OptionalText& userId, const RewardPtr& reward, OnUserReward onQrCodeRedeem) override;
    void Release() override;

private:
    Handle<OrbiqRedemptionInfoBase> _info;
    Handle<OrbiqRedemptionVisitSectionBase> _visitSection;
    Handle<OrbiqRedemptionEmailSectionBase> _emailSection;
    // The sections in use, kept apart from the described ones above. Release works on these, and
    // the visit one also steers the e-mail form's flags.
    Handle<OrbiqRedemptionVisitSectionBase> _activeVisitSection;
    Handle<OrbiqRedemptionEmailSectionBase> _activeEmailSection;
};

} // namespace VantrixOrbiqSDK
