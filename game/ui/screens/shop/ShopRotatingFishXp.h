#pragma once

#include "game/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Platform {
class Group;
} // namespace Platform

namespace BrellowEngine {
class ProjectButton;
} // namespace BrellowEngine

namespace Velmor {

class AreaItemData;

/// One offer: research points for a creature, for gems. It can be bought again until research can raise it no further.
class ShopRotatingFishXpSlot : public Component {
public:
    static constexpr const char* LOCAL_SHOP_UNLOCK = "SHOP_UNLOCK";

    static void Describe(Type<ShopRotatingFishXpSlot>& type);

    void Setup(double gemCost, int xp, Handle<AreaItemData> itemData);
    void OnBtnPressed();
    /// Research can raise the creature no further, so there is nothing left to sell.
    bool IsSpent() const;

private:
    void Tick() override;
    bool IsAffordable() const;
    bool CanPurchase() const;

    Handle<Label> _fishNameText;
    Handle<Label> _xpText;
    Handle<Label> _gemCostText;
    Handle<Label> _tankName;
    Handle<Image> _fishIcon;
    Handle<ProjectButton> _btn;
    Handle<Group> _canvasGroup;
    Handle<SceneObject> _locked;

    double _gemCost = 0;
    int _xp = 0;
    Handle<AreaItemData> _itemData;
};

/// The shop's research section: the day's offers, and the time until the next. An offer that research can no longer
/// raise leaves the page, and a day without offers shows no section at all.
class ShopRotatingFishXp : public Component {
public:
    static constexpr const char* LOCAL_REFRESH_IN = "SHOP_REFRESH_IN";

    static void Describe(Type<ShopRotatingFishXp>& type);

private:
    void Enabled() override;
    void Disabled() override;
    void Tick() override;
    void SetupSlots();

    Handle<Label> _refreshTimeText;
    std::vector<Handle<ShopRotatingFishXpSlot>> _slots;
    std::vector<Handle<SceneObject>> _shownWithOffers; ///< the heading, the countdown, the tabs that lead here

    std::string _localRefreshInText;
};

} // namespace Velmor
