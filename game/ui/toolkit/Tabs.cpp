/*
 * A pressed button raises its own event and then a static one shared by all buttons, through which
 * Tabs stores the page, turns the area panel and refreshes its buttons.
 */
#include "game/ui/toolkit/Tabs.h"

#include "game/ui/area/ScreenOverlayArea.h"

namespace Velmor {

void TabButton::Describe(Type<TabButton>& type)
{
    type.Field("_bgImg", &TabButton::_bgImg);
    type.Field("_tabPage", &TabButton::_tabPage);
    type.Method("OnPressed", &TabButton::OnPressed);
}

void TabButton::OnPressed()
{
    _OnPressed.Raise();
    _OnAnyTabPressed.Raise(_tabPage);
}

void TabButton::Refresh()
{
    constexpr float INACTIVE_ALPHA = 0.5f;
    if (_bgImg)
        _bgImg->SetAlpha(_tabPage == Tabs::_pActiveTabPage() ? 1 : INACTIVE_ALPHA);
}

void Tabs::Describe(Type<Tabs>& type)
{
    type.Field("_tabButtons", &Tabs::_tabButtons);
}

void Tabs::OnTabPressed(EPanel page)
{
    // Stored before the loop below, because each button's Refresh compares its own page with this
    // static value.
    _activeTabPage = page;
    if (const Handle<ScreenOverlayArea> panel = ScreenOverlayArea::_pInstance())
        panel->SwitchPanel(page);
    for (const Handle<TabButton>& button : _tabButtons) {
        if (button)
            button->Refresh();
    }
}

} // namespace Velmor
