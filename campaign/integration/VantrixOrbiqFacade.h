#pragma once

#include "campaign/integration/GameSceneOrbiqController.h"
#include "campaign/integration/OrbiqDataShunt.h"
#include "engine/boot/InitialisationProxy.h"
#include "engine/lifecycle/prefs/PlayerPrefsValue.h"

namespace Velmor {

/// The game's way in to the campaign service. As a start-up job it asks for the player's campaigns, prizes and ads, one
/// after the other; a time-out ends the job, while those requests go on. Afterwards it keeps the campaign fresh.
class VantrixOrbiqFacade : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr float INIT_TIMEOUT_DEFAULT = 10;
    static constexpr float CAMPAIGN_REFRESH_PERIOD_DEFAULT = 60;

    static void Describe(Type<VantrixOrbiqFacade>& type);

    static bool _pIsInitialized() { return _pInstance && _pInstance->_isInitialized; }
    static bool _pUsesCampaigns() { return _pInstance && _pInstance->_useCampaigns; }
    static bool _pUsesInGameAds() { return _pInstance && _pInstance->_useInGameAds; }
    /// From the stored id, so it is known before the campaign itself has arrived.
    static bool _pHasCampaign() { return _pInstance && _pInstance->_pCampaignID(); }
    static CampaignPtr _pCampaign() { return _pInstance ? _pInstance->_campaign : nullptr; }
    static std::optional<HistoryList> _pCampaignHistory();
    static const std::optional<CampaignList>& _pPromotedCampaigns() { return OrbiqDataShunt::PromotedCampaigns; }

    /// Claims the current campaign's prize, and answers with it once the history is up to date, or with none.
    static void ClaimCampaignPrize(Callback<const CampaignRewardPtr&> onComplete);

    // The flows of the park that is loaded.
    static void HandleCampaignHistoryFlow() { GameSceneOrbiqController::HandleCampaignHistoryFlow(); }
    static void HandleCampaignShowcaseFlow() { GameSceneOrbiqController::HandleCampaignShowcaseFlow(); }
    static void HandleCampaignPromotionFlow(Callback<> onComplete)
    {
        GameSceneOrbiqController::HandleCampaignPromotionFlow(std::move(onComplete));
    }
    static void HandlePrizeClaimFlow() { GameSceneOrbiqController::HandlePrizeClaimFlow(); }
    static void TriggerNotificationPolling() { GameSceneOrbiqController::TriggerNotificationPolling(); }
    static void StopNotificationPolling() { GameSceneOrbiqController::StopNotificationPolling(); }

    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

    inline static bool _enableScheduledCampaignRefresh = true;
    inline static Event<> _OnInitialized;
    inline static Event<> _OnCampaignChanged;
    inline static Event<> _OnCampaignHistoryChanged;

private:
    static constexpr std::string_view LOG_TAG = "[VantrixOrbiqFacade] ";

    void Created() override;
    void Tick() override;

    void Init();
    void InitInGameAds();
    void FinishInit();
    static void SetOrbiqLanguage();
    static OptionalText GetOrbiqLanguageCode();

    // Each calls back whatever the outcome.
    void RequestCampaign(Callback<> onComplete);
    void RequestCampaignHistory(Callback<> onComplete);
    void LoadInGameAds(Callback<> onComplete);
    void ClaimCampaignPrizeInternal(Callback<const CampaignRewardPtr&> onComplete);
    void OnRequestCampaignComplete(const std::optional<CampaignList>& campaigns, const OptionalText& userID,
                                   OrbiqConnectResponseCode code, const std::string& message);

    OptionalText _pUserID() const;
    OptionalText _pCampaignID() const;
    void SetUserID(const OptionalText& userID);
    void SetCampaign(CampaignPtr campaign);

    static void LogError(std::string_view text);
    static void LogResponse(std::string_view step, OrbiqConnectResponseCode code, const std::string& message);
    /// Logs when there is none.
    static bool HasConnection(std::string_view step);

    inline static Handle<VantrixOrbiqFacade> _pInstance;

    float _initTimeoutSecs = INIT_TIMEOUT_DEFAULT;
    bool _useCampaigns = false;
    bool _useInGameAds = false;
    float _campaignRefreshPeriodSecs = CAMPAIGN_REFRESH_PERIOD_DEFAULT;
    std::vector<std::string> _adTextureIds;
    Handle<OrbiqInGameAdLoader> _adLoader;

    bool _isInitialized = false;
    /// Seconds left before start-up stops waiting for the service. They count down in `Clock::RunningTime`: real time,
    /// which slow frames do not stretch as they do the capped frame time, and without the pauses.
    float _initTimer = 0;
    /// The `Clock::RunningTime` up to which `_initTimer` has counted down.
    double _initTimerCountedTo = 0;
    float _campaignRefreshTimer = 0;
    bool _isRefreshingCampaign = false;
    /// Ads and impressions belong to this user. Prizes belong to the one of `OrbiqDataShunt`.
    PlayerPrefsValue<std::string> _userID{"VOrF_UID", Store::GetString, Store::SetString, ""};
    PlayerPrefsValue<std::string> _campaignID{"VOrF_CID", Store::GetString, Store::SetString, ""};
    CampaignPtr _campaign;
    std::optional<HistoryList> _campaignHistory;
};

} // namespace Velmor
