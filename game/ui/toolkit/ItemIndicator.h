#pragma once

#include "game/Prelude.h"

namespace Velmor {

class AreaItemBase;

/// Takes an item's marker away when the area panel closes or another row is chosen. No item has a marker at present:
/// the camera turns to the chosen item instead.
class ItemIndicator : public Component {
public:
    static void Describe(Type<ItemIndicator>& type);

    void Initialise(Handle<AreaItemBase> areaItem);

private:
    void AreaTabButton_OnPressed(Handle<AreaItemBase> areaItem);
    void RemoveIndicator();

    Vec3 _offset;
    Handle<AreaItemBase> _areaItem;
    Handle<SceneObject> _indicatorHudObj;
};

} // namespace Velmor
