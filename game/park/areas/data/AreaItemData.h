#pragma once

#include "game/GameDefines.h"
#include "platform/ui/Sprite.h"

namespace Velmor {

enum class EAreaItemType { NULL_ = -1, QUEUE, VISUAL, VIEW_POINT, MONEY_GENERATOR };

/// What an item is called, and what each of its levels costs and brings. Levels count from 1.
class AreaItemData : public Asset {
public:
    struct UpgradeData {
        static void Describe(Type<UpgradeData>& type);

        double _costMoney = 0;
        double _costGems = 0;
        int _visitorsPerMinute = 0;
        int _parkRatingBoost = 0;
    };

    static void Describe(Type<AreaItemData>& type);

    /// Takes a concession's interval and pay from its entries in the section "Areas".
    virtual void ReadRemoteConfig();

    std::string GetNameText() const;
    std::string GetPurchaseText() const;
    std::string GetUpgradeText() const;

    // A level that the table lacks gives 0.
    double GetUpgradeCostMoney(int level) const { return Row(level)._costMoney; }
    double GetUpgradeCostGems(int level) const { return Row(level)._costGems; }
    int GetRatingBoostForLevel(int level) const { return Row(level)._parkRatingBoost; }
    /// Of all levels up to this one.
    int GetCurrentRatingBoosts(int level) const;

    /// Of the leading levels that cost nothing.
    int GetInitialRatingBoosts() const;
    int GetMaxRatingBoosts() const { return GetCurrentRatingBoosts(_pMaxLevel()); }
    /// Beyond the table, its last row holds.
    int GetVisitorsPerMinute(int level) const { return Row(std::min(level, _pMaxLevel()))._visitorsPerMinute; }

    const std::string& _pNameForAnalytics() const { return _nameForAnalytics.empty() ? ID : _nameForAnalytics; }
    Handle<Sprite> _pIcon() const { return _icon; }
    int _pMaxLevel() const { return static_cast<int>(_upgradeData.size()); }
    const std::vector<UpgradeData>& _pUpgradeData() const { return _upgradeData; }
    bool _pIsResearchable() const { return _isResearchable; }
    float _pResearchableChance() const { return _researchableChance; }
    EPark _pPark() const { return _park; }
    float _pGeneratorInterval() const { return _generatorInterval; }
    float _pGeneratorCollectTime() const { return _generatorCollectTime; }
    /// How many ticket prices one collection pays.
    float _pGeneratorNumTickets() const { return _generatorNumTickets; }

    /// The stem of the item's save keys, and its id in research.
    std::string ID;

private:
    UpgradeData Row(int level) const;

    EAreaItemType _type = EAreaItemType::NULL_;
    Handle<Sprite> _icon;
    std::string _nameText;
    std::string _nameTextNode;
    std::string _nameForAnalytics;
    std::string _configAreaId;
    std::string _purchaseText;
    std::string _purchaseTextNode;
    std::string _upgradeText;
    std::string _upgradeTextNode;
    bool _isResearchable = false;
    float _researchableChance = 0;
    EPark _park = EPark::OCEAN_BAY;
    std::vector<UpgradeData> _upgradeData;
    float _generatorInterval = 0;
    float _generatorCollectTime = 0;
    float _generatorNumTickets = 0;
};

} // namespace Velmor
