#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/TypeName.h"

namespace BrellowEngine {

/// The one registered facade of a type. It is held weakly, so a plain class derives from `Tracked`.
template <class T>
class Facades {
public:
    /// Replacing a facade, even by itself, warns. None clears the registration.
    static void Register(Handle<T> instance)
    {
        if (instance && _instance)
            Log::Warning("Overwritten pre-existing singleton reference for {}", FullTypeName(typeid(T)));
        _instance = instance;
    }

    static Handle<T> Instance() { return _instance; }

private:
    inline static Handle<T> _instance;
};

} // namespace BrellowEngine
