/*
 * Projects a world point to the screen and from there onto the canvas, again in every late tick.
 * Until Initialise has supplied the camera, Place leaves the object where it is.
 */
#include "engine/ui/space/ItemIndicatorHud.h"

#include "engine/ui/screens/ScreenFacade.h"

namespace BrellowEngine {

void ItemIndicatorHud::Describe(Type<ItemIndicatorHud>& type)
{
    type.Field("_contentRect", &ItemIndicatorHud::_contentRect);
}

void ItemIndicatorHud::Created()
{
    if (_contentRect)
        _originLocalPosition = _contentRect->Owner().LocalPosition();
}

void ItemIndicatorHud::Enabled()
{
    // Undoes any shift of the content since creation, so that each showing starts from the same
    // place.
    if (_contentRect)
        _contentRect->Owner().SetLocalPosition(_originLocalPosition);
}

void ItemIndicatorHud::Initialise(Vec3 position)
{
    _camera = Camera::Main();
    _worldPosition = position;
    Place();
}

void ItemIndicatorHud::Place()
{
    const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    Vec3 onCanvas;
    if (_camera && facade && facade->ScreenToCanvasWorldPoint(Vec2(_camera->WorldToScreen(_worldPosition)), onCanvas))
        Owner().SetPosition(onCanvas);
}

} // namespace BrellowEngine
