/*
 * Shows a reward with a message naming its campaign and an OK button. Show uses Hide as the OK
 * action and goes through ShowCustom, which insists on a reward before it opens the popup. The
 * content copes with a null reward all the same, both in its message and in its events.
 */
#include "campaign/presentation/popups/OrbiqInGameRewardPopup.h"

#include "campaign/client/text/TextBible.h"
#include "campaign/presentation/media/OrbiqInGameRewardView.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "platform/base/Text.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr char PopupName[] = "OrbiqInGameRewardPopup";

// The result has exactly one element. A null reward gives a list holding one empty id, not an
// empty list, and a reward without a campaign id gives the same.
std::vector<OptionalText> CampaignIdOf(const InGameRewardPtr& reward)
{
    return {reward ? reward->campaignId() : std::nullopt};
}

} // namespace

void OrbiqInGameRewardPopupContent::Describe(Type<OrbiqInGameRewardPopupContent>& type)
{
    type.Base<OrbiqPopupContentBase>();
    type.Field("_message", &OrbiqInGameRewardPopupContent::_message);
    type.Field("_rewardView", &OrbiqInGameRewardPopupContent::_rewardView);
    type.Field("_okButton", &OrbiqInGameRewardPopupContent::_okButton);
}

void OrbiqInGameRewardPopupContent::Created()
{
    // Reads _onOk at the click, so the handler attached here once works for each later Configure.
    if (_okButton)
        _okButton->onClick().Add(this, [this] { CallWithCopies(_onOk); });
}

void OrbiqInGameRewardPopupContent::Configure(const OrbiqInGameRewardPopupContentData& data)
{
    OrbiqPopupContentBaseT::Configure(data);
    // Stored before the message and the view are filled, since both are built from the member, and
    // kept after Release for the close event.
    _reward = data.Reward;
    _onOk = data.OnOk;
    // The campaign name is put into the translated text, with an empty name standing in when there
    // is no reward.
    SetRichText(_message, Text::Format(TextBible::GetTranslation("IN_GAME_REWARD_INFO"),
                                       InSentence(_reward ? _reward->campaignName() : "")));
    if (_rewardView)
        _rewardView->Configure(_reward);
}

void OrbiqInGameRewardPopupContent::Release()
{
    // Neither this nor the line below resets _reward or _onOk; the next Configure replaces them.
    OrbiqPopupContentBaseT::Release();
    ReleaseView(_rewardView);
}

std::optional<OrbiqEvent>
OrbiqInGameRewardPopupContent::CreateConfigureEvent(const OrbiqInGameRewardPopupContentData& data) const
{
    return OrbiqEvent::OpenPopupContentEvent(PopupName).AddCampaignIdsParameter(CampaignIdOf(data.Reward));
}

std::optional<OrbiqEvent> OrbiqInGameRewardPopupContent::CreateReleaseEvent() const
{
    return OrbiqEvent::ClosePopupContentEvent(PopupName).AddCampaignIdsParameter(CampaignIdOf(_reward));
}

void OrbiqInGameRewardPopup::Show(const InGameRewardPtr& reward, Callback<> onHidden, int sortingOrderOverride)
{
    ShowCustom(reward, {this, &OrbiqInGameRewardPopup::Hide}, std::move(onHidden), sortingOrderOverride);
}

void OrbiqInGameRewardPopup::ShowCustom(const InGameRewardPtr& reward, Callback<> onOk, Callback<> onHidden,
                                        int sortingOrderOverride)
{
    // Checked here, ahead of Show, so a missing reward is caught before any content is configured.
    // Show relies on this check as well, because it calls this method.
    RequireArgument(reward, "reward");
    Show({.Reward = reward, .OnOk = std::move(onOk)}, std::move(onHidden), sortingOrderOverride);
}

} // namespace VantrixOrbiqSDK
