#include "platform/scene/Listeners.h"

namespace Platform {

// A listener may change the list, but not free it: components keep their memory until the frame ends.
void ListenersBase::CallBindings(Ref argument) const
{
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Binding binding = bindings[i];
        const Ref passed = binding.argument ? Ref(binding.argument) : argument;
        if (binding.target)
            Guarded([&] { Ref::ToObject(*binding.target).Call(*binding.method, passed); });
    }
}

} // namespace Platform
