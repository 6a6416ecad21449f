/*
 * Registers by name the alpha and the two switches of a group.
 */
#include "platform/ui/Group.h"

namespace Platform {

void Group::Describe(Type<Group>& type)
{
    type.Field("alpha", &Group::_alpha);
    type.Field("interactable", &Group::_interactable);
    type.Field("blocksPointer", &Group::_blocksPointer);
}

} // namespace Platform
