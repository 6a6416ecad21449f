/*
 * Declares the popup that shows a user the QR code for a reward. The user id and the reward travel
 * together in the content data, and the content gives the same pair back to the done callback.
 */
#pragma once

#include "campaign/presentation/popups/OrbiqPopupBase.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqQrCodeView;

struct OrbiqQrCodePopupContentData {
    OptionalText UserId;
    RewardPtr Reward;
    OnUserReward OnDone;
};

class OrbiqQrCodePopupContent : public OrbiqPopupContentBaseT<OrbiqQrCodePopupContentData> {
public:
    static void Describe(Type<OrbiqQrCodePopupContent>& type);

    void Configure(const OrbiqQrCodePopupContentData& data) override;
    void Release() override;

protected:
    std::optional<OrbiqEvent> CreateConfigureEvent(const OrbiqQrCodePopupContentData& data) const override;
    std::optional<OrbiqEvent> CreateReleaseEvent() const override;
    void Created() override;

private:
    Handle<Label> _redemptionStepsText;
    Handle<OrbiqQrCodeView> _qrCodeView;
    Handle<OrbiqButton> _doneButton;
    OptionalText _userId;
    // Kept past `Configure` for the done button and the release event, and reset by `Release`
    // along with the id and the callback.
    RewardPtr _reward;
    OnUserReward _onDone;
};

class OrbiqQrCodePopupView : public OrbiqPopupViewBaseT<OrbiqQrCodePopupContent, OrbiqQrCodePopupContentData> {};

/// The steps and the QR code with which a prize is redeemed in a shop.
class OrbiqQrCodePopup : public OrbiqPopupBaseT<OrbiqQrCodePopupView, OrbiqQrCodePopupContentData> {
public:
    using OrbiqPopupBaseT::Show;
    // Closes itself on the done button.
    virtual void Show(const OptionalText& userId, const RewardPtr& reward, Callback<> onHidden = {},
                      int sortingOrderOverride = NoSortingOrderOverride);
    // Here the done button runs only `onDone`, so a caller that wants the popup gone must call
    // `Hide`. `onHidden` still follows any hide, whether by button, back key or code.
    virtual void ShowCustom(const OptionalText& userId, const RewardPtr& reward, OnUserReward onDone,
                            Callback<> onHidden = {}, int sortingOrderOverride = NoSortingOrderOverride);
};

} // namespace VantrixOrbiqSDK
