#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// One instance reference that can be set only while empty, and cleared only by the instance that holds it.
template <class T>
class Singleton {
public:
    using Ref = Handle<T>;

    Ref _pInstance() const { return _instance; }
    void _pInstance(Ref inst) { inst ? Set(inst) : Unset(_instance); }
    bool _pExists() const { return static_cast<bool>(_instance); }

    bool Set(Ref inst) { return Set(_instance, inst); }
    bool Unset(Ref inst) { return Unset(_instance, inst); }

    static bool Set(Ref& instanceRef, Ref inst)
    {
        if (!inst || instanceRef)
            return false;
        instanceRef = inst;
        return true;
    }

    static bool Unset(Ref& instanceRef, Ref inst)
    {
        if (!inst || inst != instanceRef)
            return false;
        instanceRef = {};
        return true;
    }

private:
    Ref _instance{};
};

} // namespace BrellowEngine
