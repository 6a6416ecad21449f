/*
 * Declares the section for redeeming by visit, as an abstract base for the layout and a version
 * that holds one content for each way. Control goes from the public Configure through
 * GetConfigurationFlags to the protected Configure and on to the QR step, and a subclass can
 * override each of them.
 */
#pragma once

#include "campaign/presentation/Presentation.h"

namespace VantrixOrbiqSDK {

class OrbiqRedemptionCodeContent;
class OrbiqRedemptionQrCodeContent;
class OrbiqRedemptionUrlContent;

class OrbiqRedemptionVisitSectionBase : public Component {
public:
    virtual void Configure(const OptionalText& userId, const RewardPtr& reward, OnUserReward onQrCodeRedeem) = 0;
    virtual void Release() = 0;
};

/// Redeeming by link, by code or by QR code, whichever the prize calls for.
class OrbiqRedemptionVisitSection : public OrbiqRedemptionVisitSectionBase {
public:
    // Powers of two, so that one value can stand for several contents: Url and QrCode together are
    // 5, and Everything is 1 + 2 + 4.
    enum class ConfigurationFlags { None = 0, Url = 1, Code = 2, QrCode = 4, Everything = 7 };

    static void Describe(Type<OrbiqRedemptionVisitSection>& type);

    void Configure(const OptionalText& userId, const RewardPtr& reward, OnUserReward onQrCodeRedeem) override;
    void Release() override;

protected:
    virtual ConfigurationFlags GetConfigurationFlags(OrbiqRedemptionMethod redemptionMethod) const;
    virtual void Configure(ConfigurationFlags flags, const OptionalText& userId, const RewardPtr& reward,
                           OnUserReward onQrCodeRedeem);
    virtual void ConfigureQrCodeContent(bool active, const OptionalText& userId, const RewardPtr& reward,
                                        OnUserReward onRedeem);

private:
    Handle<OrbiqRedemptionUrlContent> _urlContent;
    Handle<OrbiqRedemptionCodeContent> _codeContent;
    Handle<OrbiqRedemptionQrCodeContent> _qrCodeContent;
    // Handed to ConfigureView and ReleaseActiveView to track what is in use, and not described as
    // fields like the three above.
    Handle<OrbiqRedemptionUrlContent> _activeUrlContent;
    Handle<OrbiqRedemptionCodeContent> _activeCodeContent;
    Handle<OrbiqRedemptionQrCodeContent> _activeQrCodeContent;
};

} // namespace VantrixOrbiqSDK
