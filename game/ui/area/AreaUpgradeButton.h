/*
 * Declares the reusable button for one area item: the widgets belong to its prefab, while the item
 * and index change with each Setup.
 */
#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

class AreaItemBase;

/// One item's pooled button in the area panel's row.
class AreaUpgradeButton : public Component, public PrefabPool::IPoolCallbacks {
public:
    static void Describe(Type<AreaUpgradeButton>& type);

    /// Its button gets the id "AREA_ITEM_BUTTON_" and the index.
    void Setup(Handle<AreaItemBase> areaItem, int index);
    void Refresh();
    void OnPressed();

    int _pIndex() const { return _index; }
    Handle<AreaItemBase> _pAreaItem() const { return _areaItem; }

    void OnAllocatedFromPool() override;
    void OnReturnToPool() override;

    // Carries no item, since a listener subscribes to one known button; the static event below
    // passes the item because it speaks for all buttons.
    Event<> _OnPressed;
    inline static Event<Handle<AreaItemBase>> _OnAnyPressed;

private:
    Handle<Label> _levelText;
    Handle<Image> _backgroundImg;
    Handle<Image> _icon;
    Handle<SceneObject> _levelObj;
    Handle<SceneObject> _plusObj;
    Handle<Sprite> _defaultSprite;
    Handle<Sprite> _activeSprite;
    // Null until the first Setup, and Refresh does nothing while it is.
    Handle<AreaItemBase> _areaItem;
    Handle<ProjectButton> _projectButton;
    int _index = 0;
};

} // namespace Velmor
