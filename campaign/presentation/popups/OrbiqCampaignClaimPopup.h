/*
 * Declares the popup for one won reward in three layers: the popup that callers show, the view
 * between, and the content that fills the widgets. OrbiqCampaignClaimPopupContentData carries the
 * reward and the button callbacks from the first layer to the last.
 */
#pragma once

#include "campaign/presentation/popups/OrbiqPopupBase.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqInGameRewardView;
class OrbiqMediaViewBase;
class OrbiqQrCodePopup;
class OrbiqRedemptionLayoutBase;
class OrbiqTermsAndConditionsPopup;

struct OrbiqCampaignClaimPopupContentData {
    OptionalText UserId;
    // Must be set: both ShowCustom and the content's Configure require it.
    RewardPtr Reward;
    Callback<const RewardPtr&> OnTermsAndConditions;
    OnUserReward OnQrCodeRedeem;
};

// Spreads one reward over its child views. The media view and the redemption layout are tested
// before use, so a layout may leave them out.
class OrbiqCampaignClaimPopupContent : public OrbiqPopupContentBaseT<OrbiqCampaignClaimPopupContentData> {
public:
    static void Describe(Type<OrbiqCampaignClaimPopupContent>& type);

    void Configure(const OrbiqCampaignClaimPopupContentData& data) override;
    void Release() override;

protected:
    std::optional<OrbiqEvent> CreateConfigureEvent(const OrbiqCampaignClaimPopupContentData& data) const override;
    std::optional<OrbiqEvent> CreateReleaseEvent() const override;
    void Created() override;

private:
    Handle<OrbiqMediaViewBase> _mediaView;
    Handle<OrbiqInGameRewardView> _inGameRewardView;
    Handle<Label> _winningMessageText;
    Handle<OrbiqRedemptionLayoutBase> _redemptionLayout;
    Handle<OrbiqButton> _termsAndConditionsButton;
    // Set by Configure and kept through Release, as the closing event still refers to it.
    RewardPtr _reward;
    Callback<const RewardPtr&> _onTermsAndConditions;
};

class OrbiqCampaignClaimPopupView
    : public OrbiqPopupViewBaseT<OrbiqCampaignClaimPopupContent, OrbiqCampaignClaimPopupContentData> {};

/// A prize that the player has won, and the ways to redeem it.
class OrbiqCampaignClaimPopup
    : public OrbiqPopupBaseT<OrbiqCampaignClaimPopupView, OrbiqCampaignClaimPopupContentData> {
public:
    using OrbiqPopupBaseT::Show;
    /// The QR code popup may be left out.
    virtual void Show(const OptionalText& userId, const RewardPtr& reward,
                      Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup,
                      Handle<OrbiqQrCodePopup> qrCodePopup, Callback<> onHidden = {},
                      int sortingOrderOverride = NoSortingOrderOverride);
    // For callers with their own handling of terms and QR codes. The Show overload that takes
    // popups ends up here too.
    virtual void ShowCustom(const OptionalText& userId, const RewardPtr& reward,
                            Callback<const RewardPtr&> onTermsAndConditions, OnUserReward onQrCodeRedeem,
                            Callback<> onHidden = {}, int sortingOrderOverride = NoSortingOrderOverride);
};

} // namespace VantrixOrbiqSDK
