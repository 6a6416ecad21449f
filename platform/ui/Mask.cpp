#include "platform/ui/Mask.h"

namespace Platform {

void Mask::Describe(Type<Mask>& type)
{
    type.Field("softness", &Mask::_softness);
    type.Field("radius", &Mask::_radius);
}

bool Mask::HidesAll(Box& box)
{
    Rect shown = box.ScreenRect();
    for (Handle<SceneObject> above = box.Owner().Parent(); above; above = above->Parent())
        if (const Handle<Mask> mask = above->GetComponent<Mask>(); mask && mask->IsEnabled())
            shown = shown.Intersection(mask->GetBox().ScreenRect());
    return !(shown.width > 0 && shown.height > 0);
}

} // namespace Platform
