#include "platform/scene/Listeners.h"

namespace Platform {

void ListenersBase::CallBindings(Ref argument) const
{
    for (const Binding& binding : std::vector(bindings)) {
        if (binding.target)
            Guarded([&] {
                Ref::ToObject(*binding.target)
                    .Call(*binding.method, binding.argument ? Ref(binding.argument) : argument);
            });
    }
}

} // namespace Platform
