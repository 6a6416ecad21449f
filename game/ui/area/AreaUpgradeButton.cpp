/*
 * Fills and updates a pooled button that stands for one area item, showing its level, its icon and
 * whether it is owned or selected. Leaving the pool subscribes it to the panel's upgrade event,
 * Setup binds it to an item and registers its ProjectButton, and returning to the pool undoes the
 * subscription and the registration. Refresh reads everything anew from the item and the panel, so
 * it can be repeated freely.
 */
#include "game/ui/area/AreaUpgradeButton.h"

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"

namespace Velmor {

void AreaUpgradeButton::Describe(Type<AreaUpgradeButton>& type)
{
    type.Field("_levelText", &AreaUpgradeButton::_levelText);
    type.Field("_backgroundImg", &AreaUpgradeButton::_backgroundImg);
    type.Field("_icon", &AreaUpgradeButton::_icon);
    type.Field("_levelObj", &AreaUpgradeButton::_levelObj);
    type.Field("_plusObj", &AreaUpgradeButton::_plusObj);
    type.Field("_defaultSprite", &AreaUpgradeButton::_defaultSprite);
    type.Field("_activeSprite", &AreaUpgradeButton::_activeSprite);
    type.Method("OnPressed", &AreaUpgradeButton::OnPressed);
}

void AreaUpgradeButton::OnAllocatedFromPool()
{
    ScreenOverlayArea::_OnUpgradePressed.AddOnce(this, &AreaUpgradeButton::Refresh);
}

void AreaUpgradeButton::OnReturnToPool()
{
    ScreenOverlayArea::_OnUpgradePressed.Remove(this, &AreaUpgradeButton::Refresh);
    if (_projectButton)
        ProjectButton::RemoveButton(_projectButton);
}

// The item must not be null: its icon is read before Refresh reaches its own check.
void AreaUpgradeButton::Setup(Handle<AreaItemBase> areaItem, int index)
{
    _areaItem = areaItem;
    _index = index;
    _projectButton = GetComponent<ProjectButton>();
    if (_projectButton) {
        // The id is set before AddButton, so the button is registered under its final name; index
        // 2 ends in "_2".
        _projectButton->_id = GlobalDefines::AREA_ITEM_BUTTON_PREFIX + std::to_string(index);
        ProjectButton::AddButton(_projectButton);
    }
    Widgets::SetSprite(_icon, areaItem->_pIcon());
    Refresh();
}

void AreaUpgradeButton::Refresh()
{
    if (!_areaItem)
        return;
    Widgets::SetText(_levelText, _areaItem->_pIsMaxLevel()
                                     ? ProjectLocalisationFacade::GetLocalisedText(GlobalDefines::LOCALISATION_NODE_MAX)
                                     : AreaUpgradeContent::LevelText(_areaItem->_pLevel()));

    const Handle<ScreenOverlayArea> panel = ScreenOverlayArea::_pInstance();
    Widgets::SetSprite(_backgroundImg, panel && panel->_pAreaItem() == _areaItem ? _activeSprite : _defaultSprite);

    const bool isOwned = _areaItem->_pIsUnlocked();
    // The plus sign and the level swap as a pair. If the prefab lacks one, the other is left as it
    // is.
    if (_plusObj && _levelObj) {
        Widgets::Show(_plusObj, !isOwned);
        Widgets::Show(_levelObj, isOwned);
    }
    if (_icon)
        _icon->SetSilhouette(isOwned ? 0 : 1);
}

void AreaUpgradeButton::OnPressed()
{
    // The shared event goes first, so listeners to any button run before those of this one.
    _OnAnyPressed.Raise(_areaItem);
    _OnPressed.Raise();
}

} // namespace Velmor
