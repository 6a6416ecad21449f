#include "platform/ui/Mask.h"

namespace Platform {

void Mask::Describe(Type<Mask>& type)
{
    type.Field("softness", &Mask::_softness);
    type.Field("radius", &Mask::_radius);
}

} // namespace Platform
