#pragma once

#include "campaign/presentation/legacy/OrbiqMediaPopup.h"

namespace VantrixOrbiqSDK {

class OrbiqRequestRedemptionEmailSection;

/// A won prize, with its code or link and the e-mail form. It knows neither QR codes nor display flags.
class OrbiqClaimPopup : public OrbiqMediaPopup {
public:
    static void Describe(Type<OrbiqClaimPopup>& type);

    using OrbiqMediaPopup::Show;
    virtual void Show(const OptionalText& userID, const RewardPtr& reward, OnPopupClosed onClosed);
    virtual void OnRedeemCampaign();
    virtual void OnShowTerms();
    void OnHidden() override;

protected:
    using OrbiqMediaPopup::OnShowTerms;

private:
    Handle<Label> landscapeWinningMessage, portraitWinningMessage;
    Handle<Label> landscapeRedemptionCode, portraitRedemptionCode;
    Handle<SceneObject> landscapeCodeRoot, portraitCodeRoot;
    Handle<SceneObject> landscapeURLRoot, portraitURLRoot;
    Handle<OrbiqRequestRedemptionEmailSection> requestRedemptionEmailSection;

    RewardPtr _reward;
};

} // namespace VantrixOrbiqSDK
