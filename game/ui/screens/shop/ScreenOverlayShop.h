#pragma once

#include "game/ui/screens/Overlay.h"
#include "game/ui/screens/shop/ShopTab.h"

namespace Platform {
class ScrollView;
} // namespace Platform

namespace Velmor {

class ShopInvestorSupport;

/// One long page of sections, with tabs that jump to them. The tabs show only while their sections lie at different
/// places of the page: a page short enough to be seen whole has nothing for them to jump between. The park's clock
/// stands still meanwhile.
class ScreenOverlayShop : public Overlay<ScreenOverlayShop> {
public:
    static void Describe(Type<ScreenOverlayShop>& type);

    // Each pair glides or jumps. A tab without a bookmark changes nothing.
    void OnTabPressed(ShopTab::EShopTab tab) { MoveTo(FindBookmark(tab)); }
    void SnapToTab(ShopTab::EShopTab tab) { SnapTo(FindBookmark(tab)); }
    void MoveTo(Handle<Box> target);
    void SnapTo(Handle<Box> target);
    void OnBtnClose() { Close(); }

    Handle<ScrollView> _pScrollRect() const { return _scrollRect; }

private:
    void OnRegisterScreen() override;
    void OnShowOverlay() override;
    void OnExitScreen() override;
    void LateTick() override;
    /// Measured with the strip shown, as it takes room from the page.
    void ShowTabsWhereTheyLead();
    Handle<Box> FindBookmark(ShopTab::EShopTab tab) const;
    Vec2 GetTargetOffset(Box& target) const;

    Handle<ScrollView> _scrollRect;
    Handle<Box> _content;
    Handle<ShopInvestorSupport> _investorSupport;
    /// The row that holds the tabs.
    Handle<SceneObject> _tabStrip;

    std::vector<Handle<ShopTab>> _tabs;
    std::vector<Handle<ShopBookmark>> _bookmarks;
    /// The page's height when the tabs were last shown or hidden.
    float _measuredHeight = -1;
};

} // namespace Velmor
