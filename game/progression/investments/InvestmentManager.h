#pragma once

#include "game/GameDefines.h"
#include "game/progression/investments/EInvestor.h"
#include "platform/base/DateTime.h"

namespace Velmor {

/// Holds the one sum that the investor has left in the shop, announces it, and lets it expire. When the rating stays
/// low for long, the investor comes once unasked and walks the player to the shop.
class InvestmentManager : public Component {
public:
    /// Minutes for which an investment waits; seconds between two looks for its expiry.
    static constexpr double MAX_TIME = 240;
    static constexpr float UPDATE_FREQ = 1;
    static constexpr const char* NODE_LOC_ONE = "INVESTOR_01";
    static constexpr const char* NODE_LOC_TWO = "INVESTOR_02";
    static constexpr const char* NODE_LOC_THREE = "INVESTOR_03";
    static constexpr std::string_view KEY_CURRENT_INVESTMENT = "IMCI";
    static constexpr std::string_view KEY_UPGRADE_INVESTMENT = "IMUI";
    static constexpr std::string_view KEY_END_TIME = "IM_ET";
    static constexpr std::string_view KEY_REMAINING_TIME = "IM_RT";

    static void Describe(Type<InvestmentManager>& type);

    static Handle<InvestmentManager> _pInstance() { return _instance; }
    bool _pHasInvestment() const { return _currentInvestment > 0; }
    int _pCurrentInvestment() const { return _currentInvestment; }
    /// Never negative.
    TimeSpan _pRemaingTime() const;
    float _pRemainingNormal() const { return static_cast<float>(_pRemaingTime().TotalMinutes() / MAX_TIME); }

    /// Replaces a pending one. With `showInvestor`, the text of `node` is said as soon as the screen is clear.
    void SetupNewInvestment(double amount, bool showInvestor, std::string node);
    /// Pays into the park being played. False when there was nothing to pay.
    bool ClaimInvestment();
    std::string GetRandomLocNode(EPark park) const;
    /// Nothing but the HUD is on the screen, and nothing is going on in the park.
    static bool HasMinStartRequirements();

private:
    void Created() override;
    void Tick() override;
    void Load();
    void Save() const;
    void CheckExpiry();
    void ShowPopup();
    void OnPopupPressed();
    void UpdateFinger();
    void HideFinger();
    void CheckForRatingMiniFtue();
    Routine Module();

    inline static Handle<InvestmentManager> _instance;

    std::vector<std::string> _investorTropicalNodes;
    std::vector<std::string> _investorRainforestNodes;
    /// In seconds.
    float _showFingerFor = 5;
    float _maxRatingTimer = 300;
    EInvestor _investor = EInvestor::HAPPY;

    int _currentInvestment = 0;
    DateTime _endTime;
    float _updateTimer = 0;
    std::string _locNode;
    bool _tryAndShowPopup = false;
    bool _tappyFingerShowing = false;
    /// For how long the hand has been up.
    float _time = 0;
    bool _givenUpgradBonus = false;
    float _previousParkRating = 0;
    float _ratingTimer = 0;
    bool _isDialogPressed = false;
};

} // namespace Velmor
