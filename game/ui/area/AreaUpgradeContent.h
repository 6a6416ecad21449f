#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "game/ui/area/AreaUpgradeButton.h"
#include "game/ui/area/PurchaseOrUpgradeButton.h"
#include "platform/ui/Slider.h"

namespace Velmor {

class Area;

/// The page of a built area: a row of its items, and the selected one's details with its price. It carries out the
/// purchase or upgrade.
class AreaUpgradeContent : public Component {
public:
    static constexpr float SHOW_NEXT_UPGRADE_DELAY = 4;
    static constexpr std::string_view LOCAL_LEVEL_PREFIX = "LEVEL_PREFIX";
    static constexpr std::string_view LOCAL_FISH_ITEM_DESC = "FISH_ITEM_DESC";

    static void Describe(Type<AreaUpgradeContent>& type);

    static std::string LevelText(int level);

    void Configure(Handle<Area> area);
    void ShowOverview();
    /// Selects it; `Refresh` then shows it.
    void ShowAreaItem(Handle<AreaItemBase> areaItem);
    void Refresh();
    void RemoveItemPreview();
    /// The zero vector beyond the row.
    Vec3 GetAreaItemButtonPosition(int index) const;
    void ForceUpgradeButtonPress(Handle<AreaItemBase> areaItem);

    Handle<AreaItemBase> _pAreaItem() const { return _areaItem; }
    Handle<PurchaseOrUpgradeButton> _pItemUpgradeMoneyBtn() const { return _itemUpgradeMoneyBtn; }
    Handle<PurchaseOrUpgradeButton> _pItemPurchaseMoneyBtn() const { return _itemPurchaseMoneyBtn; }

    inline static Event<> _OnUpgradePressed;
    inline static Event<> _OnPurchasePressed;
    inline static Event<> _OnRefresh;

private:
    void Enabled() override;
    void Disabled() override;

    std::array<Handle<PurchaseOrUpgradeButton>, 4> CostButtons() const;
    /// The one that sells the selected item's next level in that currency.
    Handle<PurchaseOrUpgradeButton> OfferButton(ECurrencyType currency) const;
    void AddItemButton(Handle<AreaItemBase> item);
    Handle<AreaUpgradeButton> ButtonOf(Handle<AreaItemBase> item) const;
    void ShowItemDetails();
    void ShowOffer();
    void ShowResearchButton();
    void UpdateAreaProgress();
    void OnCostButtonPressed(ECurrencyType currency);

    Handle<Image> _itemIcon;
    Handle<Label> _itemName;
    Handle<Label> _itemDesc;
    Handle<Label> _itemLevel;
    Handle<Label> _ratingText;
    Handle<SceneObject> _maxLevelObj;
    Handle<Slider> _progressBar;
    Handle<Label> _percentageText;
    Handle<Box> _itemSlotRoot;
    Handle<PrefabPool> _areaItemButtonPool;
    Handle<SceneObject> _overviewPanel;
    Handle<Label> _overviewRatingText;
    Handle<Label> _overviewUpgradesText;
    Handle<Image> _areaIcon;
    Handle<PurchaseOrUpgradeButton> _itemPurchaseMoneyBtn;
    Handle<PurchaseOrUpgradeButton> _itemPurchaseGemsBtn;
    Handle<PurchaseOrUpgradeButton> _itemUpgradeMoneyBtn;
    Handle<PurchaseOrUpgradeButton> _itemUpgradeGemsBtn;
    Handle<ProjectButton> _researchBtn;
    Handle<Label> _researchProgressBarText;
    Handle<Slider> _researchProgressBar;
    /// Shown whenever the overview is not.
    Handle<SceneObject> _detailPanel;

    std::vector<Handle<AreaUpgradeButton>> _areaItemButtons;
    Handle<AreaItemBase> _areaItem;
    Handle<Area> _area;
    double _costMoney = 0;
    double _costGems = 0;
};

} // namespace Velmor
