/*
 * Declares the component behind the full sample scene. Public methods take the events of the
 * scene's controls. Private handlers take the replies, most of which pair an optional or nullable
 * result with a response code. Status wording sits in Texts, while the widgets and popups that the
 * actions work with are held as handles.
 */
#pragma once

#include "campaign/client/connection/OrbiqConnect.h"
#include "platform/base/Text.h"

namespace Platform {
class Label;
class TextField;
} // namespace Platform

namespace VantrixOrbiqSDK {

// The class below holds just handles to these types, so declarations are enough here. Code that
// calls through a handle must include the full header of the popup.
class OrbiqCampaignClaimPopup;
class OrbiqCampaignHistoryPopup;
class OrbiqCampaignPromotionPopup;
class OrbiqCampaignSelectionPopup;
class OrbiqCampaignShowcasePopup;
class OrbiqQrCodePopup;
class OrbiqTermsAndConditionsPopup;
class SampleInGameRewardHandler;

/// Runs the full sample scene: every popup, in-game rewards, and the operations that only test servers have. The scene
/// binds its controls to the actions.
class DefaultSampleDirector : public Component {
public:
    // Static constexpr members are implicitly inline, so these arrays need no definition in a
    // source file and can be passed straight to SetStatus.
    struct Texts {
        static constexpr char CampaignShowcase[] = "Campaign showcase...";
        static constexpr char SeenItemsReset[] = "Seen items reset.";
        static constexpr char NoCampaignsRequested[] = "No campaigns requested.";
        static constexpr char RequestCampaigns[] = "Requesting campaigns...";
        static constexpr char SelectReward[] = "Selecting reward...";
        static constexpr char NoReward[] = "No reward.";
        static constexpr char ShowCampaignHistory[] = "Showing campaign history...";
        static constexpr char AllShowcaseCampaignsSeen[] = "All showcase campaigns have been seen.";
        static constexpr char ClearRewards[] = "Clearing rewards...";
        static constexpr char RewardsCleared[] = "Rewards cleared.";
        static constexpr char RequestNotifications[] = "Requesting notifications...";
        static constexpr char RefreshRedemptions[] = "Refreshing redemptions...";
        static constexpr char RedemptionsRefreshed[] = "Redemptions refreshed.";
        static constexpr char NoUserId[] = "User ID hasn't been set.";
        static constexpr char RequestNotSupportedInEnvironment[] = "Request not supported in current environment.";

        // The placeholder {0} takes the first argument: n = 3 gives "3 showcase campaigns." and n
        // = 0 gives "0 showcase campaigns."
        static std::string GetNShowcaseCampaignsText(size_t n) { return Text::Format("{0} showcase campaigns.", n); }
        static std::string GetNCampaignsText(size_t n) { return Text::Format("{0} campaigns.", n); }
        static std::string GetNRewardsInHistoryText(size_t n) { return Text::Format("{0} rewards in history.", n); }
        static std::string GetNNotificationsText(size_t n) { return Text::Format("{0} notifications.", n); }
    };

    static void Describe(Type<DefaultSampleDirector>& type);

    // Gives the scene a public method to bind to, while the update itself stays private.
    void OnUserIDDone(const std::string& userID) { OnUserIDUpdated(userID); }
    void OnLanguageOverrideChange(const std::string& code);
    void OnLanguageOverrideDone(const std::string& code);
    void OnCountryOverrideChange(const std::string& code);
    void OnCampaignShowcase();
    void OnResetSeenItems();
    void OnRequestCampaigns();
    void OnSelectReward();
    void OnShowCampaignHistory();
    void OnClearRewards();
    void OnRequestNotifications();
    void OnRefreshRedemptions();
    // Takes a view, so both the constant arrays and the strings built by the count helpers fit. A
    // view of such a temporary string is valid until the calling statement ends.
    void SetStatus(std::string_view status);

private:
    using OnCampaigns = Callback<const std::optional<CampaignList>&, const OptionalText& /*userId*/>;

    // Inline static, so one filter is shared by all instances. It lets through a single type, the
    // in-game reward.
    inline static const NotificationTypeFilter NotificationTypes{OrbiqNotificationType::IN_GAME_REWARD};

    // Private, yet the platform can still reach it: a virtual call through the base class does not
    // look at the access given here.
    void Created() override;
    // Returns a reference, so a caller that must keep the ID across a change of user needs its own
    // copy.
    const std::string& User() const;
    /// Polls for this user, and no longer for the one before.
    void OnUserIDUpdated(const std::string& userID);
    /// Goes on only with a good reply.
    void RequestCampaigns(OnCampaigns onCampaigns);
    /// Shows why the request cannot be made, or else `status`, and answers whether it can.
    bool BeginTestRequest(std::string_view status);
    // Builds a completion callback instead of acting at once. The text comes by value so that the
    // callback can own it after the caller has returned.
    OrbiqConnect::OnClearRewardsCompleted ShowOutcome(std::string success);
    // Takes the code alone; the message that the reply handlers also receive has no part in it.
    void ShowFailure(OrbiqConnectResponseCode code);

    // The list is optional, so it must be checked before it is dereferenced.
    void OnShowcase(const std::optional<ShowcaseList>& showcase, OrbiqConnectResponseCode code,
                    const std::string& message);
    // The reward is a pointer that can be null, which is a separate question from whether the code
    // reports success.
    void OnClaimCampaignCompleted(const CampaignRewardPtr& reward, OrbiqConnectResponseCode code,
                                  const std::string& message);
    void OnHistory(const std::optional<HistoryList>& history, OrbiqConnectResponseCode code,
                   const std::string& message);
    void OnNotifications(const OptionalText& userID, const std::optional<NotificationList>& notifications,
                         OrbiqConnectResponseCode code, const std::string& message);
    // Takes a plain list, not an optional one, so the caller has to unwrap the reply first.
    void HandleNotifications(const OptionalText& userID, const NotificationList& notifications,
                             NotificationsLeftOut leftOut);

    Handle<TextField> _userIdInputField;
    Handle<TextField> _languageOverrideInputField;
    Handle<TextField> _countryOverrideInputField;
    Handle<SceneObject> _selectRewardPanel;
    Handle<Label> _statusText;
    Handle<OrbiqCampaignShowcasePopup> _campaignShowcasePopup;
    Handle<OrbiqCampaignSelectionPopup> _campaignSelectionPopup;
    Handle<OrbiqCampaignPromotionPopup> _campaignPromotionPopup;
    Handle<OrbiqCampaignClaimPopup> _campaignClaimPopup;
    Handle<OrbiqCampaignHistoryPopup> _campaignHistoryPopup;
    Handle<OrbiqTermsAndConditionsPopup> _termsAndConditionsPopup;
    Handle<OrbiqQrCodePopup> _qrCodePopup;
    Handle<SampleInGameRewardHandler> _inGameRewardHandler;

    // Starts empty, as there is no user before the first update. It belongs to the instance and is
    // lost with it.
    std::string _previousUserId;
};

} // namespace VantrixOrbiqSDK
