#pragma once

#include "game/Prelude.h"
#include "platform/ui/Sprite.h"

namespace Velmor {

/// What an area is called, and what it costs to build. The game reads each area's own runtime copy.
class AreaData : public Asset {
public:
    static void Describe(Type<AreaData>& type);

    /// Takes prices and times from its entries in the section "Areas".
    virtual void ReadRemoteConfig();

    std::string _pNameText() const;
    std::string _pPurchaseText() const;
    const std::string& _pNameForAnalytics() const { return _nameForAnalytics.empty() ? ID : _nameForAnalytics; }
    Handle<Sprite> _pIcon() const { return _icon; }
    double _pPurchaseCostMoney() const { return _startConstructionCost; }
    int _pFallbackVisitorsPerMiinute() const { return _fallbackVisitorsPerMinute; }
    double _pConstructionTime() const { return _constructionTime; }
    /// The seconds that one speed-up takes off the construction.
    double _pAdTimeBoost() const { return _adTimeBoost; }
    double _pFinishGemCost() const { return _finishGemCost; }
    /// Multiplies the prices of the area's items, unless it is 0.
    double _pUpgradeModifier() const { return _upgradeModifier; }

    /// The stem of the area's save keys.
    std::string ID;

private:
    std::string _nameText;
    std::string _nameTextNode;
    std::string _purchaseText;
    std::string _purchaseTextNode;
    std::string _nameForAnalytics;
    std::string _configAreaId;
    int _fallbackVisitorsPerMinute = 6;
    double _upgradeModifier = 0;
    double _startConstructionCost = 0;
    double _constructionTime = 0;
    double _adTimeBoost = 0;
    double _finishGemCost = 0;
    Handle<Sprite> _icon;
};

} // namespace Velmor
