#pragma once

#include "game/Prelude.h"
#include "platform/ui/Box.h"

namespace Velmor {

/// Scrolls the shop to a section. The one that was pressed last looks selected.
class ShopTab : public Component {
public:
    enum class EShopTab { HARD_CURRENCY, EARNINGS, OFFERS, RESEARCH, INVESTOR };

    static void Describe(Type<ShopTab>& type);

    void Initialise();
    void OnPressed();
    void OnAnyTabPressed(EShopTab tab);

    EShopTab _pTab() const { return _tab; }

    inline static Event<EShopTab> _OnAnyTabPressed;

private:
    void Enabled() override;

    EShopTab _tab = EShopTab::HARD_CURRENCY;
    bool _isDefault = false;
    Handle<SceneObject> _selected;
    Handle<SceneObject> _notSelected;
};

/// Marks the top of a section: its object's position is scrolled to the top of the view.
class ShopBookmark : public Component {
public:
    static void Describe(Type<ShopBookmark>& type);

    ShopTab::EShopTab _pTab() const { return _tab; }
    Handle<Box> _pRect();

private:
    ShopTab::EShopTab _tab = ShopTab::EShopTab::HARD_CURRENCY;
    Handle<Box> _rect;
};

} // namespace Velmor
