/*
 * Formats an object as its name with its type in parentheses, or as empty text when the handle
 * yields null.
 */
#include "engine/lifecycle/ObjectText.h"

#include "platform/base/TypeName.h"

namespace BrellowEngine {

std::string TextOf(Handle<Object> object)
{
    const Object* target = object.Get();
    return target ? fmt::format("{} ({})", target->Name(), TypeName(typeid(*target))) : "";
}

} // namespace BrellowEngine
