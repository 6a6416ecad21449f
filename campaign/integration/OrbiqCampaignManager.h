#pragma once

#include "campaign/integration/Prelude.h"
#include "game/progression/goals/CampaignGoal.h"

namespace Velmor {

/// The goal that earns a campaign's prize: a number of visitors served on the rides. The goals follow each other in a
/// ring, and the progress is part of the save.
class OrbiqCampaignManager : public Component {
public:
    static void Describe(Type<OrbiqCampaignManager>& type);

    static void OnCharactersExitSimulator(int numVisitors);
    /// Promotes the campaigns, unless they have been since the last prize, and then brings the tab up to date.
    static void HandleCampaignPromotionFlow();
    static void OnShowHistory();
    /// Asks for the prize. The goal stays complete until `OnPrizeClaimed`.
    static void OnGoalClaimed();
    static void OnPrizeClaimed();
    /// What a claim pays when the server has no prize for it.
    static void GiveGoalRewards();
    /// Pays an in-game reward, and saves `grantRecord`, the record of the rewards paid that now holds it, in the same
    /// write as the wallet.
    static void GrantRewardToPlayer(const InGameRewardPtr& reward, std::string_view grantRecord);
    /// The record as `InGameRewardGrants` writes it; the empty text when there is none.
    static std::string ReadRewardGrants();
    /// Once the server has confirmed claims.
    static void SaveRewardGrants(std::string_view grantRecord);
    static void OnClaimPopupHidden() { HandleCampaignPromotionFlow(); }

    static void SetCurrentGoal();
    static Handle<CampaignGoal> GetCurrentGoal() { return _currentGoal; }
    static bool IsGoalComplete() { return _isGoalComplete; }
    static bool _pIsGoalComplete() { return _isGoalComplete; }
    static bool _pIsInitialised() { return _isInitialised; }
    /// Nothing downloads one, so it is always none and `_OnBrandingDownloaded` is never raised.
    static Handle<Texture> _pBrandingTexture() { return _brandingTexture; }

    inline static Event<> _OnSetCurrentGoal;
    inline static Event<> _OnInitialised;
    inline static Event<> _OnBrandingDownloaded;

private:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "[OrbiqCampaignManager] ";
    static constexpr std::string_view SK_NUM_VISITORS = "OcM_NvS";
    static constexpr std::string_view SK_IS_GOAL_COMPLETE = "OcM_IgC";
    static constexpr std::string_view SK_GOAL_INDEX = "OcM_Gi";
    /// The in-game rewards paid, and whether their claims are confirmed.
    static constexpr std::string_view SK_PAID_REWARDS = "OcM_PdR";
    static constexpr double GEMS_WITHOUT_PRIZE = 5;

    void Created() override;

    void Initialise();
    static void AddDebugMenu();
    void OnShowHistoryInternal();
    static void UpdateCurrentProgress();
    static void CheckCurrentGoalReached();
    static void Save();

    inline static Handle<OrbiqCampaignManager> _instance;
    inline static Handle<CampaignGoal> _currentGoal;
    inline static Handle<Texture> _brandingTexture;
    inline static int _numVisitorsServed = 0;
    inline static bool _isGoalComplete = false;
    inline static int _currentGoalIndex = 0;
    inline static bool _hasAddedDebugMenu = false;
    inline static bool _isInitialised = false;

    Handle<OrbiqCampaignHistoryPopup> _historyPopup;
    Handle<OrbiqCampaignClaimPopup> _claimPopup;
    Handle<OrbiqTermsAndConditionsPopup> _termsPopup;
    Handle<OrbiqQrCodePopup> _qrPopup;
    std::vector<Handle<CampaignGoal>> _campaignGoals;
    /// The service's names, in any case, for what is paid in gems. Every other currency is paid in money.
    std::vector<std::string> _gemCurrencies;
};

} // namespace Velmor
