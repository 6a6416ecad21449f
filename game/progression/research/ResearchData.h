#pragma once

#include "game/GameDefines.h"

namespace Velmor {

/// The tuning of the submarine's dives and of research levels. Times are in seconds.
class ResearchData : public Asset {
public:
    struct CurrencyReward {
        static void Describe(Type<CurrencyReward>& type);

        ECurrencyType _currencyType = ECurrencyType::MONEY;
        float _chance = 0;
        float _gameHoursIncome = 0;
        double _gemAmount = 0;
    };

    static void Describe(Type<ResearchData>& type);

    virtual void ReadRemoteConfig();
    /// Beyond the table its last entry holds; without one it is 0.
    int GetResearchPointsToLevelUp(int currentLevel) const;

    float _subTimeFree = 0;
    float _subTimeAd = 0;
    /// What one video takes off a running dive, and the price of ending it at once.
    float _timeReduction = 0;
    double _gemCost = 0;
    /// The points needed to leave each level.
    std::vector<int> _researchLevelUpPoints;
    int _numRewards = 0;
    float _rewardAdMultiplier = 0;
    std::vector<CurrencyReward> _currencyRewards;
};

} // namespace Velmor
