/*
 * Links the shop's tabs to its sections: a press scrolls the shop, then raises a shared event by
 * which each initialised tab updates its selected look. Bookmarks supply the boxes to scroll to.
 */
#include "game/ui/screens/shop/ShopTab.h"

#include "game/ui/screens/WidgetMotion.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/shop/ScreenOverlayShop.h"

namespace Velmor {

void ShopTab::Describe(Type<ShopTab>& type)
{
    type.Field("_tab", &ShopTab::_tab);
    type.Field("_isDefault", &ShopTab::_isDefault);
    type.Field("_selected", &ShopTab::_selected);
    type.Field("_notSelected", &ShopTab::_notSelected);
    type.Method("OnPressed", &ShopTab::OnPressed);
}

void ShopTab::Initialise()
{
    _OnAnyTabPressed.AddOnce(this, &ShopTab::OnAnyTabPressed);
}

void ShopTab::Enabled()
{
    // Runs on every enabling, so the default tab is selected, and the shop moved to its section,
    // each time it appears.
    if (_isDefault)
        OnPressed();
}

void ShopTab::OnPressed()
{
    if (const Handle<ScreenOverlayShop> shop = ScreenOverlayShop::_pInstance())
        shop->OnTabPressed(_tab);
    // The pressed tab changes its own look through this event too, even if there is no shop to
    // scroll.
    _OnAnyTabPressed.Raise(_tab);
    Widgets::Punch(&Owner(), {0, 0.2f, 0}, 0.25f, 4);
}

void ShopTab::OnAnyTabPressed(EShopTab tab)
{
    Widgets::Show(_selected, tab == _tab);
    Widgets::Show(_notSelected, tab != _tab);
}

void ShopBookmark::Describe(Type<ShopBookmark>& type)
{
    type.Field("_tab", &ShopBookmark::_tab);
}

Handle<Box> ShopBookmark::_pRect()
{
    // Looked up on first use and then kept.
    if (!_rect)
        _rect = GetComponent<Box>();
    return _rect;
}

} // namespace Velmor
