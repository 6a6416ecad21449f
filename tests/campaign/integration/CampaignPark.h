#pragma once

#include "campaign/integration/OrbiqCampaignManager.h"
#include "campaign/integration/OrbiqDataShunt.h"
#include "campaign/integration/VantrixOrbiqFacade.h"
#include "campaign/presentation/popups/OrbiqPopups.h"
#include "tests/game/progression/OpenPark.h"
#include "tests/support/LoopbackServer.h"

/// The class names of the campaign popups, as `CampaignPark::Popup()` gives them.
namespace CampaignPopup {
inline constexpr char SHOWCASE[] = "OrbiqCampaignShowcasePopup";
inline constexpr char SELECTION[] = "OrbiqCampaignSelectionPopup";
inline constexpr char PROMOTION[] = "OrbiqCampaignPromotionPopup";
inline constexpr char TERMS[] = "OrbiqTermsAndConditionsPopup";
inline constexpr char CLAIM[] = "OrbiqCampaignClaimPopup";
inline constexpr char HISTORY[] = "OrbiqCampaignHistoryPopup";
inline constexpr char QR_CODE[] = "OrbiqQrCodePopup";
inline constexpr char REWARD[] = "OrbiqInGameRewardPopup";
} // namespace CampaignPopup

/// A campaign server on loopback. Until it is told otherwise it has one campaign, with a prize, and nothing else.
class CampaignServer : public LoopbackServer {
public:
    static constexpr char CAMPAIGNS[] = "/prize_distribution/velmor/campaigns";
    static constexpr char PRIZE[] = "/prize_distribution/velmor/prize";
    static constexpr char HISTORY[] = "/prize_distribution/velmor/prize_history";
    static constexpr char SHOWCASE[] = "/prize_distribution/velmor/campaign_showcase";
    static constexpr char REWARD_CLAIMS[] = "/prize_distribution/velmor/in_game_rewards";
    static constexpr char NOTIFICATIONS[] = "/notifications/game_api";
    static constexpr char IMPRESSIONS[] = "/notifications/analytics/in_game_ads_impressions";
    static constexpr char ADS[] = "/ad_distribution/in_game_ads";

    /// The server knows the player by that id.
    explicit CampaignServer(std::string userId = "player");

    /// The members that follow the response code. Single quotes stand for double ones.
    void Answer(const std::string& path, int code, const std::string& members = "'data':[]");
    void Offer(const std::vector<std::string>& campaignIds);
    /// A notification of a reward for that campaign, whose id is the campaign's unless it is given.
    static std::string Reward(const std::string& campaignId, const std::string& currency, int amount,
                              const std::string& notificationId = "");
    std::vector<std::string> Bodies(std::string_view path) const;

private:
    std::string _userId;
};

/// The server serves one in-game ad, a red picture for the landscape boards, whose impressions it pings at "/ping".
void Advertise(CampaignServer& server);

/// Ocean Bay with the campaign service switched on.
class CampaignPark : public OpenPark {
public:
    explicit CampaignPark(const std::string& service, GameSetup setup = {}, const std::function<void()>& prepare = {});

    static GameSetup Using(const std::string& service, GameSetup setup = {});
    /// The class name of the topmost campaign popup; empty when none is open.
    static std::string Popup();
    static int GoalTarget() { return OrbiqCampaignManager::GetCurrentGoal()->_pTarget(); }

    bool WaitForPopup(std::string_view name, double limitSeconds = 10);
    /// Drags the park until that point is in the middle of the view.
    void LookAt(Vec3 point);
    /// Builds the ride, and taps it and then its campaign tab.
    void OpenTab();
    /// Taps the first button whose path holds both texts.
    void TapButton(std::string_view within, std::string_view name);
    /// Whether a touch would reach such a button now.
    static bool CanTapButton(std::string_view within, std::string_view name);
    void TapText(std::string_view text);
    void ClosePopup();
};
