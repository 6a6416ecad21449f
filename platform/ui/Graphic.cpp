/*
 * Registers a graphic's fields and `SetColor` by name; the shade, a control's passing feedback, is
 * left out.
 */
#include "platform/ui/Graphic.h"

namespace Platform {

void Graphic::Describe(Type<Graphic>& type)
{
    type.Field("color", &Graphic::_color);
    type.Field("grey", &Graphic::_grey);
    type.Field("silhouette", &Graphic::_silhouette);
    type.Field("blocksPointer", &Graphic::_blocksPointer);
    type.Method("SetColor", &Graphic::SetColor);
}

} // namespace Platform
