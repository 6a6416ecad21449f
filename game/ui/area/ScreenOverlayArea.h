/*
 * Declares the panel that opens for a tapped area and the hooks that other systems use to drive
 * it. SwitchPanel chooses between the locked and unlocked pages, and SwitchContent then chooses
 * what the unlocked page shows. Questions about single items are forwarded to AreaUpgradeContent,
 * so those accessors return null when it is not set.
 */
#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/ui/area/AreaUpgradeContent.h"

namespace BrellowEngine {
class ScreenFader;
}

namespace Velmor {

class AreaTab;

/// The panel of the tapped area: an offer to build it, or its items once it stands.
class ScreenOverlayArea : public ScreenBaseT<ScreenOverlayArea> {
public:
    // The two tabs of the unlocked page. They are independent of EPanel, which separates that page
    // from the purchase page.
    enum class EContent { UPGRADES, ORBIQ };

    static void Describe(Type<ScreenOverlayArea>& type);

    // Redraws the upgrade content only; the locked page is filled when SwitchPanel selects it.
    void Refresh();
    void SwitchPanel(EPanel page);
    void SwitchContent(EContent content);

    void OnBtnClose() { EndFlow(); }
    void OnBtnResearchPressed();
    void OnUpgradeTabPressed() { SwitchContent(EContent::UPGRADES); }
    void OnOrbiqTabPressed();

    // For the tutorial and the goals.
    void SetBuildButtonFreeForFtue();
    Vec3 GetAreaItemButtonPosition(int index) const;
    void ForceUpgradeButtonPress(Handle<AreaItemBase> item);
    Handle<AreaItemBase> _pAreaItem() const;
    Handle<PurchaseOrUpgradeButton> _pAreaPurchaseMoneyBtn() const { return _areaPurchaseMoneyBtn; }
    Handle<PurchaseOrUpgradeButton> _pItemUpgradeMoneyBtn() const;
    Handle<PurchaseOrUpgradeButton> _pItemPurchaseMoneyBtn() const;

    /// Starts the campaign's promotion when its tab is pressed. The campaign manager installs it; without it the
    /// panel has no tabs.
    inline static Callback<> handleCampaignPromotionFlow;

    inline static Event<> _OnPaymentDecrease;
    inline static Event<> _OnUpgradePressed;
    inline static Event<> _OnPurchasePressed;
    inline static Event<> _OnRefresh;

private:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnExitScreen() override;

    void ConfigureLockedPage();
    void OnAreaPurchasePressed(ECurrencyType currency);
    void OnItemButtonPressed(Handle<AreaItemBase> item);

    // Found on the screen's own object at registration, not assigned through Describe.
    Handle<ScreenFader> _screenFader;
    Handle<SceneObject> _tabs;
    Handle<AreaTab> _upgradeTab;
    Handle<AreaTab> _orbiqTab;
    Handle<SceneObject> _orbiqContent;
    Handle<AreaUpgradeContent> _upgradeContent;
    Handle<Label> _areaNameLockedText;
    Handle<Label> _areaNameText;
    Handle<Image> _areaIcon;
    Handle<Label> _purchaseDesc;
    Handle<SceneObject> _lockedPanel;
    Handle<SceneObject> _unlockedPanel;
    Handle<PrefabPool> _areaItemButtonPool;
    Handle<Label> _areaRatingText;
    Handle<Label> _constructionTime;
    Handle<SceneObject> _upgradePanel;
    Handle<SceneObject> _creaturePanel;
    Handle<Image> _creatureImg;
    Handle<PurchaseOrUpgradeButton> _areaPurchaseMoneyBtn;
    Handle<PurchaseOrUpgradeButton> _areaPurchaseGemsBtn;
    // Set on each show and null when the tapped thing is not an area, so methods that can run
    // without one check it first.
    Handle<Area> _area;
};

} // namespace Velmor
