/*
 * Carries a prize claim from the button press to the reward popup. `HandleClaimFlow` requests the
 * campaigns afresh, the reply goes to `ClaimUtils` for selection and claiming, and
 * `OnClaimCampaignCompleted` settles the result with the campaign manager. `_isAwaitingReply` and
 * the open selection popup together keep a second claim from starting. A failed reply is logged
 * and leaves the goal and the promoted campaigns as they were, so the player can try again.
 */
#include "campaign/integration/OrbiqPrizeClaimer.h"

#include "campaign/client/LogUtils.h"
#include "campaign/integration/OrbiqCampaignManager.h"
#include "campaign/integration/OrbiqDataShunt.h"
#include "campaign/presentation/flows/ClaimUtils.h"
#include "campaign/presentation/popups/OrbiqCampaignClaimPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionPopup.h"
#include "campaign/presentation/popups/OrbiqPopups.h"
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"

namespace Velmor {

void OrbiqPrizeClaimer::Describe(Type<OrbiqPrizeClaimer>& type)
{
    type.Field("_campaignSelectionPopup", &OrbiqPrizeClaimer::_campaignSelectionPopup);
    type.Field("_campaignPromotionPopup", &OrbiqPrizeClaimer::_campaignPromotionPopup);
    type.Field("_campaignClaimPopup", &OrbiqPrizeClaimer::_campaignClaimPopup);
    type.Field("_termsAndConditionsPopup", &OrbiqPrizeClaimer::_termsAndConditionsPopup);
    type.Field("_qrCodePopup", &OrbiqPrizeClaimer::_qrCodePopup);
    type.Field("_loadingIndicator", &OrbiqPrizeClaimer::_loadingIndicator);
}

void OrbiqPrizeClaimer::HandleClaimFlow()
{
    const std::optional<CampaignList>& promoted = OrbiqDataShunt::PromotedCampaigns;
    if (!promoted || promoted->empty() || IsClaimUnderWay())
        return;

    // Set before the request, so that a reply arriving during the call is not overwritten by a
    // late true.
    _isAwaitingReply = true;
    SetLoadingIndicatorActive(true);
    OrbiqConnect::instance()->RequestCampaigns(OrbiqDataShunt::GetUserID(),
                                               {this, &OrbiqPrizeClaimer::OnRequestCampaignsCompleted});
}

bool OrbiqPrizeClaimer::IsClaimUnderWay() const
{
    // The flag covers the waiting for the server. While the player is choosing among several
    // campaigns it is false, and the popup's place in the list of open popups shows that the claim
    // is still going on.
    return _isAwaitingReply || std::ranges::count(OrbiqPopups::Popups(), _campaignSelectionPopup) > 0;
}

void OrbiqPrizeClaimer::OnRequestCampaignsCompleted(const std::optional<CampaignList>& campaigns,
                                                    const OptionalText& userID, Code responseCode,
                                                    const std::string& message)
{
    // Cleared ahead of the error check, or a failed request would block every later claim.
    _isAwaitingReply = false;
    SetLoadingIndicatorActive(false);
    if (!IsCampaignsAnswer(responseCode))
        return Log::Error(LogUtils::ServerSays(message));
    OrbiqDataShunt::SetUserID(userID);

    // A single campaign is claimed at once, without the selection.
    _isAwaitingReply = campaigns && campaigns->size() == 1;
    // The flag is set before this call because the claim's reply may clear it. With two campaigns
    // it stays false and the selection popup takes over; a false result clears it, so that the
    // button works again.
    if (!ClaimUtils::SelectAndClaimCampaignPrize(userID, campaigns, _campaignSelectionPopup, _campaignPromotionPopup,
                                                 _termsAndConditionsPopup,
                                                 {this, &OrbiqPrizeClaimer::OnClaimCampaignCompleted}, {}))
        _isAwaitingReply = false;
}

void OrbiqPrizeClaimer::OnClaimCampaignCompleted(const CampaignRewardPtr& reward, Code responseCode,
                                                 const std::string& message)
{
    _isAwaitingReply = false;
    if (responseCode != Code::IOk)
        return Log::Error(LogUtils::ServerSays(message));

    // Dropping the list makes the next promotion flow ask the facade again, and it blocks further
    // claims until that has supplied campaigns.
    OrbiqDataShunt::PromotedCampaigns.reset();
    // A successful reply without a reward pays the fixed gems. They are added before
    // `OnPrizeClaimed`, whose save then writes them along with the move to the next goal.
    if (!reward)
        OrbiqCampaignManager::GiveGoalRewards();
    OrbiqCampaignManager::OnPrizeClaimed();
    // Shown last, when the goal has already moved on. Hiding the popup starts the promotion flow,
    // which refreshes the tab.
    if (reward && _campaignClaimPopup)
        _campaignClaimPopup->Show(OrbiqDataShunt::GetUserID(), reward, _termsAndConditionsPopup, _qrCodePopup,
                                  &OrbiqCampaignManager::OnClaimPopupHidden);
}

void OrbiqPrizeClaimer::SetLoadingIndicatorActive(bool active)
{
    if (_loadingIndicator)
        _loadingIndicator->SetActive(active);
}

} // namespace Velmor
