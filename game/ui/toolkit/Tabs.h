#pragma once

#include "game/GameDefines.h"
#include "game/Prelude.h"
#include "platform/ui/Image.h"

namespace Velmor {

/// A tab of the area panel. Content binds its button to `OnPressed`.
class TabButton : public Component {
public:
    static void Describe(Type<TabButton>& type);

    EPanel _pTabPage() const { return _tabPage; }

    void OnPressed();
    /// Dims the background unless its page is the active one.
    void Refresh();

    Event<> _OnPressed;
    inline static Event<EPanel> _OnAnyTabPressed;

private:
    Handle<Image> _bgImg;
    EPanel _tabPage = EPanel::LOCKED;
};

/// The area panel's tab strip, which turns the panel to the page of any tab that is pressed.
class Tabs : public Component {
public:
    static void Describe(Type<Tabs>& type);

    static EPanel _pActiveTabPage() { return _activeTabPage; }
    static void _pActiveTabPage(EPanel page) { _activeTabPage = page; }

private:
    void Created() override { TabButton::_OnAnyTabPressed.Add(this, &Tabs::OnTabPressed); }
    void OnTabPressed(EPanel page);

    inline static EPanel _activeTabPage = EPanel::LOCKED;
    std::vector<Handle<TabButton>> _tabButtons;
};

} // namespace Velmor
