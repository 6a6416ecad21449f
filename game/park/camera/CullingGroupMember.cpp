/*
 * Switches a list of drawables on and off together, collected once at creation.
 */
#include "game/park/camera/CullingGroupMember.h"

#include "platform/render/Drawable.h"

namespace Velmor {

void CullingGroupMember::Describe(Type<CullingGroupMember>& type)
{
    type.Field("_cullingRadius", &CullingGroupMember::_cullingRadius);
}

void CullingGroupMember::Created()
{
    _renderers = GetComponentsInChildren<Drawable>();
}

void CullingGroupMember::EnableRenderers(bool enabled)
{
    for (const Handle<Drawable>& renderer : _renderers) {
        // A drawable may have been destroyed since the list was made.
        if (renderer)
            renderer->SetEnabled(enabled);
    }
}

} // namespace Velmor
