/*
 * Declares the component that turns scene events into campaign requests and shows the outcome in a
 * status label and popups. Actions and reply handlers come in pairs, such as OnCampaignShowcase
 * with OnShowcase, while the two campaign actions go through RequestCampaigns. The instance stores
 * nothing but handles, so user and country live in the text fields.
 */
#pragma once

#include "campaign/client/records/OrbiqCampaignHistory.h"
#include "campaign/client/records/OrbiqCampaignReward.h"
#include "campaign/client/records/OrbiqCampaignShowcaseData.h"
#include "platform/base/Text.h"

namespace Platform {
class Label;
class TextField;
} // namespace Platform

namespace VantrixOrbiqSDK {

class OrbiqClaimPopup;
class OrbiqClaimSelectionPopup;
class OrbiqHistoryPopup;
class OrbiqPromoPopup;
class OrbiqPromoSelectionPopup;
class OrbiqShowcasePopup;

/// Runs the oldest sample scene, which shows the legacy popups. The scene binds its controls to the actions.
class SampleDirector : public Component {
public:
    struct Texts {
        static constexpr char GetCampaigns[] = "Getting campaigns...";
        // A pattern, not a finished text: GetNActiveCampaignsText(3) turns it into "3 active
        // campaigns".
        static constexpr char NActiveCampaigns[] = "{0} active campaigns";
        static constexpr char NoActiveCampaigns[] = "No active campaigns";
        static constexpr char GetReward[] = "Getting reward...";
        static constexpr char NoReward[] = "No reward";
        static constexpr char GetHistory[] = " Getting history...";
        static constexpr char NHistoryItems[] = "{0} prizes in history";
        static constexpr char ShowcaseCampaigns[] = "Campaign showcase...";
        static constexpr char NoActiveShowcaseCampaigns[] = "No active showcase campaigns";
        static constexpr char AllShowcaseCampaignsSeen[] = "All campaigns in showcase have been seen already";

        static std::string GetNActiveCampaignsText(size_t n) { return Text::Format(NActiveCampaigns, n); }
        static std::string GetNHistoryItemsText(size_t n) { return Text::Format(NHistoryItems, n); }
    };

    static void Describe(Type<SampleDirector>& type);

    void OnCountryCodeChange(const std::string& code);
    void OnLanguageCodeChange(const std::string& code);
    void OnLanguageCodeDone(const std::string& code);
    void OnGetCampaigns();
    void OnGetReward();
    void OnRequestCampaignHistory();
    void OnCampaignShowcase();
    // Replaces the whole status line; an empty text clears it, as the handlers do before or after
    // showing a popup.
    void SetStatus(std::string_view status);

private:
    using OnCampaigns = Callback<const std::optional<CampaignList>&, const OptionalText& /*userId*/>;

    void Started() override;
    /// Goes on only with a good reply.
    void RequestCampaigns(OnCampaigns onCampaigns);
    // Runs for a reply of any code, so it must check the code before it looks at the reward, which
    // can be null even on success.
    void OnClaimPrizeCompleted(const CampaignRewardPtr& reward, OrbiqConnectResponseCode code,
                               const std::string& message);
    void OnHistory(const std::optional<HistoryList>& history, OrbiqConnectResponseCode code,
                   const std::string& message);
    void OnShowcase(const std::optional<ShowcaseList>& showcase, OrbiqConnectResponseCode code,
                    const std::string& message);
    void ShowFailure(OrbiqConnectResponseCode code);

    Handle<OrbiqPromoSelectionPopup> promoSelectionPopup;
    // Shared by both flows: promoting pairs it with promoSelectionPopup, claiming with
    // claimSelectionPopup.
    Handle<OrbiqPromoPopup> promoPopup;
    Handle<OrbiqClaimSelectionPopup> claimSelectionPopup;
    // Opened after a successful claim and also for a reward redeemed from the history.
    Handle<OrbiqClaimPopup> claimPopup;
    Handle<OrbiqHistoryPopup> historyPopup;
    Handle<OrbiqShowcasePopup> campaignShowcasePopup;
    // Works both ways: requests read the user from it, and a good campaigns reply overwrites it.
    Handle<TextField> userID;
    Handle<TextField> overrideCountryCode;
    Handle<TextField> overrideLanguageCode;
    Handle<Label> statusText;
    // Visible between a promotion's callback and the next successful claim or new campaign
    // request.
    Handle<SceneObject> rewardButton;
};

} // namespace VantrixOrbiqSDK
