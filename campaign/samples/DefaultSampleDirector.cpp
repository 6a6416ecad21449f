/*
 * Drives the sample scene: its handlers set a status line, send requests through `OrbiqConnect`,
 * and turn the replies into a new status or a popup. The user ID field holds the current user, and
 * a reply to a campaigns request overwrites it. `OnUserIDUpdated` then moves notification polling
 * to that user. Polled and directly requested notifications both end in `HandleNotifications`,
 * which passes on in-game rewards. The two test requests, clearing rewards and refreshing
 * redemptions, first have to pass `BeginTestRequest`.
 */
#include "campaign/samples/DefaultSampleDirector.h"

#include "campaign/client/api/ReplyLists.h"
#include "campaign/client/seen/OrbiqSeenItems.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/presentation/Presentation.h"
#include "campaign/presentation/flows/ClaimUtils.h"
#include "campaign/presentation/flows/PromotionUtils.h"
#include "campaign/presentation/popups/OrbiqCampaignClaimPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcasePopup.h"
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"
#include "campaign/samples/SampleInGameRewardHandler.h"
#include "campaign/samples/SampleUtils.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace VantrixOrbiqSDK {

using Code = OrbiqConnectResponseCode;
using Director = DefaultSampleDirector;

void Director::Describe(Type<Director>& type)
{
    type.Field("_userIdInputField", &Director::_userIdInputField);
    type.Field("_languageOverrideInputField", &Director::_languageOverrideInputField);
    type.Field("_countryOverrideInputField", &Director::_countryOverrideInputField);
    type.Field("_selectRewardPanel", &Director::_selectRewardPanel);
    type.Field("_statusText", &Director::_statusText);
    type.Field("_campaignShowcasePopup", &Director::_campaignShowcasePopup);
    type.Field("_campaignSelectionPopup", &Director::_campaignSelectionPopup);
    type.Field("_campaignPromotionPopup", &Director::_campaignPromotionPopup);
    type.Field("_campaignClaimPopup", &Director::_campaignClaimPopup);
    type.Field("_campaignHistoryPopup", &Director::_campaignHistoryPopup);
    type.Field("_termsAndConditionsPopup", &Director::_termsAndConditionsPopup);
    type.Field("_qrCodePopup", &Director::_qrCodePopup);
    type.Field("_inGameRewardHandler", &Director::_inGameRewardHandler);
    type.Method("OnUserIDDone", &Director::OnUserIDDone);
    type.Method("OnLanguageOverrideChange", &Director::OnLanguageOverrideChange);
    type.Method("OnLanguageOverrideDone", &Director::OnLanguageOverrideDone);
    type.Method("OnCountryOverrideChange", &Director::OnCountryOverrideChange);
    type.Method("OnCampaignShowcase", &Director::OnCampaignShowcase);
    type.Method("OnResetSeenItems", &Director::OnResetSeenItems);
    type.Method("OnRequestCampaigns", &Director::OnRequestCampaigns);
    type.Method("OnSelectReward", &Director::OnSelectReward);
    type.Method("OnShowCampaignHistory", &Director::OnShowCampaignHistory);
    type.Method("OnClearRewards", &Director::OnClearRewards);
    type.Method("OnRequestNotifications", &Director::OnRequestNotifications);
    type.Method("OnRefreshRedemptions", &Director::OnRefreshRedemptions);
}

void Director::Created()
{
    // Stays hidden until the callback given to `PromoteCampaigns` shows it;
    // `OnClaimCampaignCompleted` hides it again.
    SetActive(_selectRewardPanel, false);
    SetStatus(Texts::NoCampaignsRequested);
}

const std::string& Director::User() const
{
    // Read from the field at each call, so a reply handler sees what the field holds by then,
    // which may not be the user the request was sent for.
    return _userIdInputField->Text();
}

void Director::SetStatus(std::string_view status)
{
    SetText(_statusText, status);
}

void Director::ShowFailure(Code code)
{
    SetStatus(TextBible::GetResponseCodeTranslation(code));
}

void Director::OnUserIDUpdated(const std::string& userID)
{
    const Handle<OrbiqConnect> connection = OrbiqConnect::instance();
    // Polling for the old user stops before any new polling starts. This happens for an unchanged
    // ID as well, which restarts its polling, while an empty new ID only stops it.
    if (!_previousUserId.empty())
        connection->StopPollingNotifications(_previousUserId);
    if (!userID.empty()) {
        connection->StartPollingNotifications(
            userID, NotificationTypes, OrbiqConnect::NotificationPollingIntervalSecondsMin,
            StartPollingNotificationsFlags::ResetPreviouslyPolledNotifications, {this, &Director::HandleNotifications},
            // Its record of paid rewards is not told, so a reply that left out new ones counts no day towards
            // forgetting them (HandleNotifications).
            {});
    }
    // Stored even when empty, so that the next call knows there is no polling to stop.
    _previousUserId = userID;
}

void Director::OnLanguageOverrideChange(const std::string& code)
{
    _languageOverrideInputField->SetText(SampleUtils::ToLanguageCode(code));
}

void Director::OnLanguageOverrideDone(const std::string& code)
{
    // A blank entry falls back to "en"; any other text is passed on as it is.
    SampleUtils::SetLanguage(Text::IsBlank(code) ? "en" : code);
}

void Director::OnCountryOverrideChange(const std::string& code)
{
    // The converted code is written back because the showcase and campaigns requests read their
    // country straight from this field.
    _countryOverrideInputField->SetText(SampleUtils::ToCountryCode(code));
}

void Director::OnCampaignShowcase()
{
    SetStatus(Texts::CampaignShowcase);
    OrbiqConnect::instance()->RequestCampaignShowcase({this, &Director::OnShowcase},
                                                      _countryOverrideInputField->Text());
}

void Director::OnShowcase(const std::optional<ShowcaseList>& showcase, Code code, const std::string&)
{
    if (code != Code::IOk)
        return ShowFailure(code);
    const size_t count = SampleUtils::CountOf(showcase);
    // The count is tested first, so that an absent list is not dereferenced. Once every campaign
    // has been seen, the popup stays closed until `OnResetSeenItems` clears the record.
    if (count > 0 && OrbiqSeenItems::HaveAllShowcaseCampaignsBeenSeen(*showcase))
        return SetStatus(Texts::AllShowcaseCampaignsSeen);
    SetStatus(Texts::GetNShowcaseCampaignsText(count));
    if (count > 0)
        _campaignShowcasePopup->Show(*showcase);
}

void Director::OnResetSeenItems()
{
    OrbiqSeenItems::ClearAndSaveToDisk();
    SetStatus(Texts::SeenItemsReset);
}

// Shared first half of promoting campaigns and of claiming a reward; `onCampaigns` is the half
// that differs, and it does not run when the reply is rejected.
void Director::RequestCampaigns(OnCampaigns onCampaigns)
{
    // `onCampaigns` is captured by copy, so the callback does not depend on this call's parameter
    // still being alive when the reply comes.
    const auto reply = [=, this](const std::optional<CampaignList>& campaigns, const OptionalText& user, Code code,
                                 const std::string&) {
        if (!SampleUtils::HasCampaignsReply(code))
            return ShowFailure(code);
        SetStatus(Texts::GetNCampaignsText(SampleUtils::CountOf(campaigns)));
        // The field takes the user named in the reply, or is cleared if there is none. This has to
        // come before the next line, since `User()` reads the field, and `onCampaigns` runs last
        // so that it finds the field and the polling up to date.
        _userIdInputField->SetText(user.value_or(""));
        OnUserIDUpdated(User());
        onCampaigns(campaigns, user);
    };
    OrbiqConnect::instance()->RequestCampaigns(User(), {this, reply}, _countryOverrideInputField->Text());
}

void Director::OnRequestCampaigns()
{
    SetStatus(Texts::RequestCampaigns);
    RequestCampaigns([this](const std::optional<CampaignList>& campaigns, const OptionalText&) {
        // The reward panel is shown only through the callback passed here, so a failed request
        // leaves it as it was.
        PromotionUtils::PromoteCampaigns(campaigns, _campaignSelectionPopup, _campaignPromotionPopup,
                                         _termsAndConditionsPopup,
                                         {this, [this] { SetActive(_selectRewardPanel, true); }});
    });
}

void Director::OnSelectReward()
{
    SetStatus(Texts::SelectReward);
    // Requests the campaigns afresh rather than reusing those from `OnRequestCampaigns`, and
    // claims for the user named in the reply.
    RequestCampaigns([this](const std::optional<CampaignList>& campaigns, const OptionalText& user) {
        ClaimUtils::SelectAndClaimCampaignPrize(user, campaigns, _campaignSelectionPopup, _campaignPromotionPopup,
                                                _termsAndConditionsPopup, {this, &Director::OnClaimCampaignCompleted},
                                                nullptr);
    });
}

void Director::OnClaimCampaignCompleted(const CampaignRewardPtr& reward, Code code, const std::string&)
{
    // Hidden before the code is looked at, so a failed claim closes the panel too.
    SetActive(_selectRewardPanel, false);
    if (code != Code::IOk)
        return ShowFailure(code);
    // Success without a reward is a case of its own: it gets a status but no popup.
    if (!reward)
        return SetStatus(Texts::NoReward);
    SetStatus(Texts::NoCampaignsRequested);
    _campaignClaimPopup->Show(User(), reward, _termsAndConditionsPopup, _qrCodePopup);
}

void Director::OnShowCampaignHistory()
{
    // Without a user there is no history to ask for, so the popup opens empty and no request is
    // sent.
    if (User().empty()) {
        SetStatus(Texts::GetNRewardsInHistoryText(0));
        return _campaignHistoryPopup->ShowEmpty();
    }
    SetStatus(Texts::ShowCampaignHistory);
    OrbiqConnect::instance()->RequestCampaignHistory(User(), {this, &Director::OnHistory});
}

void Director::OnHistory(const std::optional<HistoryList>& history, Code code, const std::string&)
{
    if (!SampleUtils::HasHistoryReply(code))
        return ShowFailure(code);
    SetStatus(Texts::GetNRewardsInHistoryText(SampleUtils::CountOf(history)));
    // An accepted reply may lack a list; an empty one then stands in, so the popup still opens.
    _campaignHistoryPopup->Show(User(), history.value_or(HistoryList()), _campaignClaimPopup, _termsAndConditionsPopup,
                                _qrCodePopup);
}

// Sets the status in every case and returns true only if the caller may send its request: outside
// production and with a user ID.
bool Director::BeginTestRequest(std::string_view status)
{
    // Tested before the user ID, so in production the status names the environment even when the
    // ID is missing too.
    if (OrbiqConnect::instance()->environment() == OrbiqEnvironment::Production) {
        SetStatus(Texts::RequestNotSupportedInEnvironment);
        return false;
    }
    SetStatus(User().empty() ? Texts::NoUserId : status);
    return !User().empty();
}

// Builds the callback that both test requests use; they differ only in the text for success.
OrbiqConnect::OnClearRewardsCompleted Director::ShowOutcome(std::string success)
{
    // The text is copied into the callback, which needs it only when the reply arrives.
    return {this, [this, success](const OptionalText&, Code code, const std::string&) {
                code == Code::IOk ? SetStatus(success) : ShowFailure(code);
            }};
}

void Director::OnClearRewards()
{
    if (BeginTestRequest(Texts::ClearRewards))
        OrbiqConnect::instance()->ClearRewards(User(), ShowOutcome(Texts::RewardsCleared));
}

void Director::OnRefreshRedemptions()
{
    if (BeginTestRequest(Texts::RefreshRedemptions))
        OrbiqConnect::instance()->RefreshRedemptions(User(), ShowOutcome(Texts::RedemptionsRefreshed));
}

void Director::OnRequestNotifications()
{
    if (User().empty())
        return SetStatus(Texts::NoUserId);
    SetStatus(Texts::RequestNotifications);
    // A single request that runs independently of the polling started in `OnUserIDUpdated`.
    OrbiqConnect::instance()->RequestNotifications(User(), NotificationTypes, {this, &Director::OnNotifications});
}

void Director::OnNotifications(const OptionalText& userID, const std::optional<NotificationList>& notifications,
                               Code code, const std::string&)
{
    if (code != Code::IOk)
        return ShowFailure(code);
    SetStatus(Texts::GetNNotificationsText(SampleUtils::CountOf(notifications)));
    // This reply carries no word on what was left out, so that is worked out from the list itself
    // before it joins the path that polling uses.
    if (notifications)
        HandleNotifications(userID, *notifications, ReplyLists::LeftOutOf(*notifications, {}));
}

// Without a user ID the rewards are still passed on, but the poll is not reported as answered.
void Director::HandleNotifications(const OptionalText& userID, const NotificationList& notifications,
                                   NotificationsLeftOut leftOut)
{
    for (const NotificationPtr& notification : notifications) {
        // Other notification types are skipped, as are reward notifications without data, which
        // would have no reward to read.
        if (notification->type() == OrbiqNotificationType::IN_GAME_REWARD && notification->data())
            _inGameRewardHandler->NotifyReward(userID, notification->data()->reward(), notification->id());
    }
    // It tells polling of no paid rewards, so a reply that left out some new ones may have left out those.
    if (userID && leftOut == NotificationsLeftOut::Nothing)
        _inGameRewardHandler->NotifyPollAnswered(*userID);
}

} // namespace VantrixOrbiqSDK
