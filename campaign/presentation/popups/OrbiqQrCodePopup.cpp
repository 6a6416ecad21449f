/*
 * Fills and empties the popup that shows a reward's QR code with its redemption steps. `Show` and
 * `ShowCustom` pack their arguments into the content data, and the base templates bring it to
 * `Configure`, which keeps copies for the done button and for the release event. The two shows
 * differ only in what the done button does.
 */
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"

#include "campaign/presentation/media/OrbiqQrCodeView.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr char PopupName[] = "OrbiqQrCodePopup";

} // namespace

void OrbiqQrCodePopupContent::Describe(Type<OrbiqQrCodePopupContent>& type)
{
    type.Base<OrbiqPopupContentBase>();
    type.Field("_redemptionStepsText", &OrbiqQrCodePopupContent::_redemptionStepsText);
    type.Field("_qrCodeView", &OrbiqQrCodePopupContent::_qrCodeView);
    type.Field("_doneButton", &OrbiqQrCodePopupContent::_doneButton);
}

void OrbiqQrCodePopupContent::Created()
{
    // Set up once, as the lambda reads the members at each click. The callback may hide the popup,
    // and without an animator that resets `_userId` and `_reward` while the callback still runs,
    // hence the copies.
    SetupButton(_doneButton, {this, [this] { CallWithCopies(_onDone, _userId, _reward); }});
}

void OrbiqQrCodePopupContent::Configure(const OrbiqQrCodePopupContentData& data)
{
    OrbiqPopupContentBaseT::Configure(data);
    _userId = data.UserId;
    _reward = data.Reward;
    _onDone = data.OnDone;
    SetText(_redemptionStepsText, _reward ? _reward->redemptionSteps() : "");
    if (_qrCodeView)
        _qrCodeView->Configure(_userId, _reward);
}

void OrbiqQrCodePopupContent::Release()
{
    // Has to come before the resets: it creates the release event, which reads `_reward`.
    OrbiqPopupContentBaseT::Release();
    _userId.reset();
    _reward.reset();
    _onDone = nullptr;
    ReleaseView(_qrCodeView);
}

std::optional<OrbiqEvent> OrbiqQrCodePopupContent::CreateConfigureEvent(const OrbiqQrCodePopupContentData& data) const
{
    // Reads the reward from `data`, because the base `Configure` sends this event before `_reward`
    // is set.
    return OrbiqEvent::OpenPopupContentEvent(PopupName).AddCampaignIdsParameter(std::vector{data.Reward});
}

std::optional<OrbiqEvent> OrbiqQrCodePopupContent::CreateReleaseEvent() const
{
    return OrbiqEvent::ClosePopupContentEvent(PopupName).AddCampaignIdsParameter(std::vector{_reward});
}

void OrbiqQrCodePopup::Show(const OptionalText& userId, const RewardPtr& reward, Callback<> onHidden,
                            int sortingOrderOverride)
{
    // The done button just hides the popup here, which leads on to `onHidden`.
    ShowCustom(userId, reward, {this, &OrbiqQrCodePopup::Hide}, std::move(onHidden), sortingOrderOverride);
}

void OrbiqQrCodePopup::ShowCustom(const OptionalText& userId, const RewardPtr& reward, OnUserReward onDone,
                                  Callback<> onHidden, int sortingOrderOverride)
{
    Show({userId, reward, std::move(onDone)}, std::move(onHidden), sortingOrderOverride);
}

} // namespace VantrixOrbiqSDK
