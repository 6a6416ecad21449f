/*
 * Runs the campaign flows by sending a request, showing the loading indicator meanwhile, and
 * opening a popup when the answer calls for one. The user id lives in OrbiqDataShunt; a campaigns
 * answer may replace it, and polling then moves to the new id. Polling starts with the component
 * if there is an id, stops when it is destroyed, and hands in-game rewards to the reward handler.
 * _notificationPollingUserID remembers whose polling runs, so that it can be stopped under the
 * same id.
 */
#include "campaign/integration/OrbiqBridge.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/seen/OrbiqSeenItems.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/integration/OrbiqDataShunt.h"
#include "campaign/integration/OrbiqInGameRewardHandler.h"
#include "campaign/presentation/flows/PromotionUtils.h"
#include "campaign/presentation/popups/OrbiqCampaignClaimPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcasePopup.h"
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"

namespace Velmor {

void OrbiqBridge::Describe(Type<OrbiqBridge>& type)
{
    type.Field("_campaignShowcasePopup", &OrbiqBridge::_campaignShowcasePopup);
    type.Field("_campaignSelectionPopup", &OrbiqBridge::_campaignSelectionPopup);
    type.Field("_campaignPromotionPopup", &OrbiqBridge::_campaignPromotionPopup);
    type.Field("_campaignClaimPopup", &OrbiqBridge::_campaignClaimPopup);
    type.Field("_campaignHistoryPopup", &OrbiqBridge::_campaignHistoryPopup);
    type.Field("_termsAndConditionsPopup", &OrbiqBridge::_termsAndConditionsPopup);
    type.Field("_qrCodePopup", &OrbiqBridge::_qrCodePopup);
    type.Field("_inGameRewardHandler", &OrbiqBridge::_inGameRewardHandler);
    type.Field("_loadingIndicator", &OrbiqBridge::_loadingIndicator);
}

void OrbiqBridge::Started()
{
    UseSystemLanguageIfAvailable();
    TriggerNotificationPolling();
}

void OrbiqBridge::SetLoadingIndicatorActive(bool active)
{
    // The indicator is optional; without one the flows run the same.
    if (_loadingIndicator)
        _loadingIndicator->SetActive(active);
}

// Language

void OrbiqBridge::UseSystemLanguageIfAvailable()
{
    // A device language outside the table, such as Dutch, gives no key, and the language in use
    // stays as it is.
    if (const OptionalText key = GetLanguageKey(DeviceLanguage()))
        TrySetLanguageKey(*key);
}

OptionalText OrbiqBridge::GetLanguageKey(SystemLanguage language)
{
    using enum SystemLanguage;
    static const std::map<SystemLanguage, std::string> keys{{English, "en"}, {French, "fr"},     {German, "de"},
                                                            {Italian, "it"}, {Portuguese, "pt"}, {Spanish, "es"}};
    const auto entry = keys.find(language);
    return entry == keys.end() ? OptionalText() : entry->second;
}

bool OrbiqBridge::TrySetLanguageKey(const std::string& languageKey)
{
    // The texts decide first: if they refuse the key, the connection is not given it either, so
    // the two don't drift apart.
    if (!TextBible::SetLanguage(languageKey))
        return false;
    OrbiqConnect::instance()->language(languageKey);
    return true;
}

// Showcase

void OrbiqBridge::HandleCampaignShowcaseFlow()
{
    SetLoadingIndicatorActive(true);
    OrbiqConnect::instance()->RequestCampaignShowcase({this, &OrbiqBridge::OnRequestCampaignShowcaseCompleted});
}

void OrbiqBridge::OnRequestCampaignShowcaseCompleted(const std::optional<ShowcaseList>& showcase, Code code,
                                                     const std::string& message)
{
    SetLoadingIndicatorActive(false);
    if (code != Code::IOk)
        return Log::Error(LogUtils::ServerSays(message));
    if (showcase && !showcase->empty() && !OrbiqSeenItems::HaveAllShowcaseCampaignsBeenSeen(*showcase))
        _campaignShowcasePopup->Show(*showcase);
}

// Promotion

void OrbiqBridge::HandleCampaignPromotionFlow(Callback<> onFinished)
{
    _onCampaignPromotionFlowFinished = std::move(onFinished);
    // Cleared before the request, so that after a failure, or when there is nothing to promote, no
    // campaigns of an earlier run remain.
    OrbiqDataShunt::PromotedCampaigns.reset();
    SetLoadingIndicatorActive(true);
    OrbiqConnect::instance()->RequestCampaigns(OrbiqDataShunt::GetUserID(),
                                               {this, &OrbiqBridge::OnRequestCampaignsCompleted});
}

void OrbiqBridge::OnRequestCampaignsCompleted(const std::optional<CampaignList>& campaigns, const OptionalText& userID,
                                              Code code, const std::string& message)
{
    SetLoadingIndicatorActive(false);
    if (!IsCampaignsAnswer(code)) {
        Log::Error(LogUtils::ServerSays(message));
        // An error must end the flow as well, or the caller's callback would stay unused.
        return FinishCampaignPromotionFlow();
    }
    // An empty id in the answer keeps the present one and its polling.
    if (!IsNullOrEmpty(userID) && userID != OrbiqDataShunt::GetUserID())
        OnUserIDChanged(userID);

    // The campaigns are captured by value, because the popups may close long after this method has
    // returned, when its reference parameter may be gone.
    const auto onHidden = [this, campaigns] {
        OrbiqDataShunt::PromotedCampaigns = campaigns;
        FinishCampaignPromotionFlow();
    };
    // False means that no popups were opened, so the flow ends at once instead of in onHidden.
    if (!PromotionUtils::PromoteCampaigns(campaigns, _campaignSelectionPopup, _campaignPromotionPopup,
                                          _termsAndConditionsPopup, {this, onHidden}))
        FinishCampaignPromotionFlow();
}

void OrbiqBridge::OnUserIDChanged(const OptionalText& newUserID)
{
    OrbiqDataShunt::SetUserID(newUserID);
    // Polling for this id already runs, and a restart would reset what it has polled before.
    if (newUserID == _notificationPollingUserID)
        return;
    StopNotificationPolling();
    StartPollingNotifications(newUserID);
}

// History

void OrbiqBridge::HandleCampaignHistoryFlow()
{
    const OptionalText userID = OrbiqDataShunt::GetUserID();
    if (IsNullOrEmpty(userID))
        return _campaignHistoryPopup->ShowEmpty();
    SetLoadingIndicatorActive(true);
    OrbiqConnect::instance()->RequestCampaignHistory(userID, {this, &OrbiqBridge::OnRequestCampaignHistoryCompleted});
}

void OrbiqBridge::OnRequestCampaignHistoryCompleted(const std::optional<HistoryList>& history, Code code,
                                                    const std::string& message)
{
    SetLoadingIndicatorActive(false);
    // A user the server does not know is no error here: the popup still opens, with an empty list
    // when no history came.
    if (code != Code::IOk && code != Code::IUserDoesNotExist)
        return Log::Error(LogUtils::ServerSays(message));
    _campaignHistoryPopup->Show(OrbiqDataShunt::GetUserID(), history.value_or(HistoryList()), _campaignClaimPopup,
                                _termsAndConditionsPopup, _qrCodePopup);
}

// Notifications

void OrbiqBridge::TriggerNotificationPolling()
{
    // Without an id nothing starts yet; OnUserIDChanged begins the polling once a campaigns answer
    // has brought one.
    if (const OptionalText userID = OrbiqDataShunt::GetUserID(); !IsNullOrEmpty(userID))
        StartPollingNotifications(userID);
}

void OrbiqBridge::StartPollingNotifications(const OptionalText& userID)
{
    // The rewards that the record holds are read from every reply, so that a reply which leaves others out still tells
    // which of them the server announces.
    const auto isPaid = [handler = _inGameRewardHandler, userId = userID.value_or("")](const std::string& id) {
        // The handle is tested at each call, because polling may ask after the handler is gone;
        // the reward then counts as not paid.
        return handler && handler->Knows(userId, id);
    };
    OrbiqConnect::instance()->StartPollingNotifications(
        userID, {OrbiqNotificationType::IN_GAME_REWARD}, POLLING_INTERVAL_SECONDS,
        StartPollingNotificationsFlags::ResetPreviouslyPolledNotifications, {this, &OrbiqBridge::HandleNotifications},
        isPaid);
    _notificationPollingUserID = userID;
}

void OrbiqBridge::StopNotificationPolling()
{
    // The id is cleared before the stop, so a second call does nothing. The instance is tested
    // because the connection may already be gone when the bridge is destroyed.
    const OptionalText userID = std::exchange(_notificationPollingUserID, std::nullopt);
    if (userID && OrbiqConnect::instance())
        OrbiqConnect::instance()->StopPollingNotifications(userID);
}

void OrbiqBridge::HandleNotifications(const std::string& userID, const NotificationList& notifications,
                                      NotificationsLeftOut leftOut)
{
    for (const NotificationPtr& notification : notifications) {
        // Null entries and other types are passed over silently; a reward notification that lacks
        // its reward earns a warning.
        if (!notification || notification->type() != OrbiqNotificationType::IN_GAME_REWARD)
            continue;
        if (const NotificationPayloadPtr& payload = notification->data(); payload && payload->reward())
            _inGameRewardHandler->NotifyReward(userID, payload->reward(), notification->id());
        else
            Log::Warning("Notification '{}' has no reward, and is skipped.",
                         Log::Outside(notification->id().value_or("")));
    }
    // Comes after the rewards of this reply, and also when the list is empty, so the handler hears
    // of the answered poll each time.
    _inGameRewardHandler->NotifyPollAnswered(userID, leftOut);
}

} // namespace Velmor
