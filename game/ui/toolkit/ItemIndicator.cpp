/*
 * Returns an item's marker to the object pool when any upgrade button is pressed or the area panel
 * exits.
 */
#include "game/ui/toolkit/ItemIndicator.h"

#include "game/park/pools/ObjectPool.h"
#include "game/ui/area/AreaUpgradeButton.h"
#include "game/ui/area/ScreenOverlayArea.h"

namespace Velmor {

void ItemIndicator::Describe(Type<ItemIndicator>& type)
{
    type.Field("_offset", &ItemIndicator::_offset);
}

void ItemIndicator::Initialise(Handle<AreaItemBase> areaItem)
{
    _areaItem = areaItem;
    AreaUpgradeButton::_OnAnyPressed.AddOnce(this, &ItemIndicator::AreaTabButton_OnPressed);
    if (const Handle<ScreenOverlayArea> panel = ScreenOverlayArea::_pInstance())
        panel->_pOnExitScreen.AddOnce(this, &ItemIndicator::RemoveIndicator);
}

// The pressed item is ignored, so pressing the marker's own row removes it as well.
void ItemIndicator::AreaTabButton_OnPressed(Handle<AreaItemBase>)
{
    RemoveIndicator();
}

void ItemIndicator::RemoveIndicator()
{
    // The handle is emptied as it is handed over, so a second event can't return the same object
    // twice.
    if (_indicatorHudObj)
        ObjectPool::ReturnToPool(std::exchange(_indicatorHudObj, {}));
}

} // namespace Velmor
