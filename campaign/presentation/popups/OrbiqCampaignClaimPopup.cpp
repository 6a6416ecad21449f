/*
 * Fills the claim popup with one won reward and connects its buttons to the popups for terms and
 * QR codes. Show wraps those popups in callbacks and passes them to ShowCustom, which packs
 * everything into the content data. The content's Configure then spreads that data over the media,
 * in-game reward, message and redemption views. The reward and the terms callback are also kept in
 * fields, because the terms button and the closing event need them after Configure has returned.
 */
#include "campaign/presentation/popups/OrbiqCampaignClaimPopup.h"

#include "campaign/presentation/media/OrbiqInGameRewardView.h"
#include "campaign/presentation/media/OrbiqMediaView.h"
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"
#include "campaign/presentation/redemption/OrbiqRedemptionLayout.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr char PopupName[] = "OrbiqCampaignClaimPopup";

} // namespace

void OrbiqCampaignClaimPopupContent::Describe(Type<OrbiqCampaignClaimPopupContent>& type)
{
    type.Base<OrbiqPopupContentBase>();
    type.Field("_mediaView", &OrbiqCampaignClaimPopupContent::_mediaView);
    type.Field("_inGameRewardView", &OrbiqCampaignClaimPopupContent::_inGameRewardView);
    type.Field("_winningMessageText", &OrbiqCampaignClaimPopupContent::_winningMessageText);
    type.Field("_redemptionLayout", &OrbiqCampaignClaimPopupContent::_redemptionLayout);
    type.Field("_termsAndConditionsButton", &OrbiqCampaignClaimPopupContent::_termsAndConditionsButton);
}

void OrbiqCampaignClaimPopupContent::Created()
{
    // The handler is set once and reads both fields when the button is pressed, so a later
    // Configure takes effect without setting up the button again.
    SetupButton(_termsAndConditionsButton, {this, [this] { CallWithCopies(_onTermsAndConditions, _reward); }});
}

void OrbiqCampaignClaimPopupContent::Configure(const OrbiqCampaignClaimPopupContentData& data)
{
    // Checked before the base class gets the data, because the lines below dereference the reward.
    RequireArgument(data.Reward, "data");
    OrbiqPopupContentBaseT::Configure(data);
    _reward = data.Reward;
    _onTermsAndConditions = data.OnTermsAndConditions;
    if (_mediaView)
        _mediaView->Configure(_reward);
    ShowInGameReward(_inGameRewardView, _reward->inGameRewardForRedemption());
    SetText(_winningMessageText, _reward->winningMessage());
    if (_redemptionLayout)
        _redemptionLayout->Configure(data.UserId, _reward, data.OnQrCodeRedeem);
}

void OrbiqCampaignClaimPopupContent::Release()
{
    // Releases the child views but leaves _reward set, since CreateReleaseEvent reads it to name
    // the campaign.
    OrbiqPopupContentBaseT::Release();
    ReleaseView(_mediaView);
    ReleaseView(_inGameRewardView);
    ReleaseView(_redemptionLayout);
}

std::optional<OrbiqEvent>
OrbiqCampaignClaimPopupContent::CreateConfigureEvent(const OrbiqCampaignClaimPopupContentData& data) const
{
    return OrbiqEvent::OpenPopupContentEvent(PopupName).AddCampaignIdsParameter(std::vector{data.Reward});
}

std::optional<OrbiqEvent> OrbiqCampaignClaimPopupContent::CreateReleaseEvent() const
{
    // No data is passed in here, so the campaign comes from the field that Configure filled.
    return OrbiqEvent::ClosePopupContentEvent(PopupName).AddCampaignIdsParameter(std::vector{_reward});
}

void OrbiqCampaignClaimPopup::Show(const OptionalText& userId, const RewardPtr& reward,
                                   Handle<OrbiqTermsAndConditionsPopup> termsAndConditionsPopup,
                                   Handle<OrbiqQrCodePopup> qrCodePopup, Callback<> onHidden, int sortingOrderOverride)
{
    RequireArgument(termsAndConditionsPopup, "termsAndConditionsPopup");
    const auto showTerms = [termsAndConditionsPopup](const RewardPtr& prize) { termsAndConditionsPopup->Show(prize); };
    const auto showQrCode = [qrCodePopup](const OptionalText& user, const RewardPtr& prize) {
        // The QR code popup is optional and is tested when the callback runs. Without it the
        // callback does nothing, whereas a missing terms popup is refused above.
        if (qrCodePopup)
            qrCodePopup->Show(user, prize);
    };
    ShowCustom(userId, reward, showTerms, showQrCode, std::move(onHidden), sortingOrderOverride);
}

void OrbiqCampaignClaimPopup::ShowCustom(const OptionalText& userId, const RewardPtr& reward,
                                         Callback<const RewardPtr&> onTermsAndConditions, OnUserReward onQrCodeRedeem,
                                         Callback<> onHidden, int sortingOrderOverride)
{
    // Refuses a missing reward before the popup is asked to show, rather than later in the
    // content's Configure.
    RequireArgument(reward, "reward");
    Show({userId, reward, std::move(onTermsAndConditions), std::move(onQrCodeRedeem)}, std::move(onHidden),
         sortingOrderOverride);
}

} // namespace VantrixOrbiqSDK
