/*
 * Gives a canvas the main camera once, at creation, so a later change of main camera is not picked
 * up.
 */
#include "engine/ui/space/WorldSpaceUI.h"

#include "platform/render/Camera.h"

namespace BrellowEngine {

void WorldSpaceUI::Describe(Type<WorldSpaceUI>& type)
{
    type.Field("_canvas", &WorldSpaceUI::_canvas);
}

void WorldSpaceUI::Created()
{
    if (!_canvas)
        _canvas = GetComponent<Canvas>();
    _canvas->SetViewCamera(Camera::Main());
}

} // namespace BrellowEngine
