/*
 * Holds the numbers and switches for starting gems, offline earnings, the gull, tips, advertising
 * and investments. Values arrive through the fields that Describe names or through
 * ReadRemoteConfig, and the getters return them as stored, so units and scales are left to the
 * caller.
 */
#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// The tuning numbers that all parks share.
class GlobalData : public Asset {
public:
    static void Describe(Type<GlobalData>& type);

    virtual void ReadRemoteConfig();

    double _pStartGems() const { return _startGems; }
    // The cap is in hours but the minimum below in seconds, so convert one before comparing them.
    double _pOfflineEarningsCapHrs() const { return _offlineEarningsCapHrs; }
    double _pOfflineEarningsMinOfflineSeconds() const { return _offlineEarningsMinOfflineSeconds; }
    double _pOfflineAdEarningsMultiplier() const { return _offlineEarningsAdMultiplier; }
    // Returned unscaled: a stored 250 stands for 2.5 world units a second.
    float _pGullySpeed() const { return _gullySpeed; }
    double _pGullyInterval() const { return _gullyInterval; }
    float _pGullyRewardGaugeSpeed() const { return _gullyRewardGaugeSpeed; }
    double _pGullySecondChanceMultiplier() const { return _gullySecondChanceMultiplier; }
    // Both lists are returned by reference, and a later configuration may change them. Copy a list
    // that has to stay the same.
    const std::vector<double>& _pGullyRewardMultipliers() const { return _gullyRewardMultiplers; }
    const std::vector<double>& _pGoldenGullyRewardMultipliers() const { return _goldenGullyRewardMultiplers; }
    int _pGoldenGullyGemsJackpot() const { return _goldenGullyGemsJackpot; }
    // Zero until data sets it, and a remainder by zero is undefined, so test it before dividing.
    int _pGoldenGullyFreq() const { return _goldenGullyFrequence; }
    float _pTipAmount() const { return _tipAmount; }
    float _pTipFrequency() const { return _tipFrequency; }
    float _pTipDuration() const { return _tipDuration; }
    int _pTipNumMax() const { return _tipNumMax; }
    bool _pTipsEnabled() const { return _hasTips; }
    bool _pHasInterstitials() const { return _hasInterstitials; }
    bool _pHasBannerAds() const { return _hasBannerAds; }
    bool _pHasInvestments() const { return _hasInvestments; }
    int _pUpgradeReward() const { return _upgradeReward; }

private:
    // Gives both lists their first length, filled with zeros. They are plain vectors, and nothing
    // in this class holds them to it afterwards, so index them by their actual size.
    static constexpr size_t GAUGE_SEGMENTS = 7;

    double _startGems = 0;
    double _offlineEarningsCapHrs = 0;
    double _offlineEarningsMinOfflineSeconds = 0;
    double _offlineEarningsAdMultiplier = 0;
    /// Hundredths of a world unit a second.
    float _gullySpeed = 0;
    /// Seconds between flights.
    double _gullyInterval = 0;
    float _gullyRewardGaugeSpeed = 0;
    double _gullySecondChanceMultiplier = 0;
    /// Hours of income on each segment of the gauge.
    std::vector<double> _gullyRewardMultiplers = std::vector<double>(GAUGE_SEGMENTS);
    std::vector<double> _goldenGullyRewardMultiplers = std::vector<double>(GAUGE_SEGMENTS);
    int _goldenGullyGemsJackpot = 0;
    /// Every this-many-th gull is golden.
    int _goldenGullyFrequence = 0;
    /// Tickets paid by a tip.
    float _tipAmount = 0;
    /// Seconds between queued tips, and for which one stays.
    float _tipFrequency = 0;
    float _tipDuration = 0;
    int _tipNumMax = 0;
    // The switches start out true, so a feature stays on unless the data turns it off.
    bool _hasTips = true;
    bool _hasInterstitials = true;
    bool _hasBannerAds = true;
    bool _hasInvestments = true;
    /// The investor's reward.
    int _upgradeReward = 500;
};

} // namespace Velmor
