/*
 * Gives each kind of premium product its own record type, so that a purchase made through IAPBase
 * runs the grant of that kind. Kinds without an override keep the base's grant, which does
 * nothing.
 */
#pragma once

#include "game/GameDefines.h"
#include "game/services/products/IAPBase.h"

namespace Velmor {

class AreaItemData;

class IAPGems : public IAPBase {
public:
    void OnPurchased() override;
};

class IAPRemoveAds : public IAPBase {};

class IAPOfflineEarnings : public IAPBase {};

class IAPEarningBoost : public IAPBase {
public:
    void OnPurchased() override;
};

class IAPAdvancedResearch : public IAPBase {
public:
    void OnPurchased() override;
};

/// Gems, and research points for the current park's dolphin.
class IAPBeginnerBundle : public IAPBase {
public:
    struct DolphinReward {
        static void Describe(Type<DolphinReward>& type);

        // Value-initialised, so an entry with no stored park has the enum's zero value.
        EPark _park{};
        // May be empty; the bundle then grants only its gems in that park.
        Handle<AreaItemData> _dolphinData;
    };

    static void Describe(Type<IAPBeginnerBundle>& type);

    void OnPurchased() override;
    bool TryActivate() override;
    int _pResearchPoints() const { return _researchPoints; }

    int _researchPoints = 0;
    std::vector<DolphinReward> _dolphinRewards;
};

/// Marks a shop entry as a bundle's.
class IAPBundle : public Component {};

} // namespace Velmor
