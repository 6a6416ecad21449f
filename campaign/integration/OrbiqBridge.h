#pragma once

#include "campaign/integration/Prelude.h"
#include "engine/ui/localisation/SystemLanguage.h"

namespace Velmor {

class OrbiqInGameRewardHandler;

/// Runs a park's showcase, promotion and history, and polls for in-game rewards for as long as the park is loaded.
class OrbiqBridge : public Component {
public:
    static void Describe(Type<OrbiqBridge>& type);

    /// Shows nothing once every campaign in it has been seen.
    void HandleCampaignShowcaseFlow();
    /// Calls back when the popups have closed, or there were none. A second call takes the place of the first.
    void HandleCampaignPromotionFlow(Callback<> onFinished);
    void HandleCampaignHistoryFlow();
    void TriggerNotificationPolling();
    void StopNotificationPolling();

private:
    using Code = OrbiqConnectResponseCode;

    static constexpr float POLLING_INTERVAL_SECONDS = 30;

    void Started() override;
    void Destroyed() override { StopNotificationPolling(); }

    static void UseSystemLanguageIfAvailable();
    static OptionalText GetLanguageKey(SystemLanguage language);
    static bool TrySetLanguageKey(const std::string& languageKey);

    void OnRequestCampaignShowcaseCompleted(const std::optional<ShowcaseList>& showcase, Code code,
                                            const std::string& message);
    void OnRequestCampaignsCompleted(const std::optional<CampaignList>& campaigns, const OptionalText& userID,
                                     Code code, const std::string& message);
    void OnUserIDChanged(const OptionalText& newUserID);
    void FinishCampaignPromotionFlow() { _onCampaignPromotionFlowFinished.Take()(); }
    void OnRequestCampaignHistoryCompleted(const std::optional<HistoryList>& history, Code code,
                                           const std::string& message);
    void StartPollingNotifications(const OptionalText& userID);
    void HandleNotifications(const std::string& userID, const NotificationList& notifications,
                             NotificationsLeftOut leftOut);
    void SetLoadingIndicatorActive(bool active);

    Handle<OrbiqCampaignShowcasePopup> _campaignShowcasePopup;
    Handle<OrbiqCampaignSelectionPopup> _campaignSelectionPopup;
    Handle<OrbiqCampaignPromotionPopup> _campaignPromotionPopup;
    Handle<OrbiqCampaignClaimPopup> _campaignClaimPopup;
    Handle<OrbiqCampaignHistoryPopup> _campaignHistoryPopup;
    Handle<OrbiqTermsAndConditionsPopup> _termsAndConditionsPopup;
    Handle<OrbiqQrCodePopup> _qrCodePopup;
    Handle<OrbiqInGameRewardHandler> _inGameRewardHandler;
    Handle<SceneObject> _loadingIndicator;

    Callback<> _onCampaignPromotionFlowFinished;
    OptionalText _notificationPollingUserID;
};

} // namespace Velmor
