#pragma once

#include "campaign/presentation/Presentation.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;

class OrbiqRedemptionContent : public Component {
public:
    virtual void Configure(const RewardPtr& reward) = 0;
    virtual void Release() = 0;
};

/// A button that opens the prize's page.
class OrbiqRedemptionUrlContent : public OrbiqRedemptionContent {
public:
    static void Describe(Type<OrbiqRedemptionUrlContent>& type);

    void Configure(const RewardPtr& reward) override { _reward = reward; }
    void Release() override { _reward.reset(); }

protected:
    void Created() override;

private:
    Handle<OrbiqButton> _redeemButton;
    RewardPtr _reward;
};

/// The same beside the prize's code, which goes to the clipboard as soon as it shows.
class OrbiqRedemptionCodeContent : public OrbiqRedemptionUrlContent {
public:
    static void Describe(Type<OrbiqRedemptionCodeContent>& type);

    void Configure(const RewardPtr& reward) override;

private:
    Handle<Label> _codeText;
};

/// A button that asks for the prize's QR code.
class OrbiqRedemptionQrCodeContent : public Component {
public:
    static void Describe(Type<OrbiqRedemptionQrCodeContent>& type);

    virtual void Configure(const OptionalText& userId, const RewardPtr& reward, OnUserReward onRedeem);
    virtual void Release() { Configure(std::nullopt, nullptr, nullptr); }

protected:
    void Created() override;

private:
    Handle<OrbiqButton> _redeemButton;
    OptionalText _userId;
    RewardPtr _reward;
    OnUserReward _onRedeem;
};

} // namespace VantrixOrbiqSDK
