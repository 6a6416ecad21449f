#pragma once

#include "engine/lifecycle/singletons/BrellowScriptableObjectReference.h"

namespace BrellowEngine {

/// The base of a data asset of which one is in use: the resource named like the class, one listed in the
/// `BrellowScriptableObjectReference`, or failing those an empty one.
template <class T>
class BrellowScriptableSingleton : public Asset {
public:
    static Handle<T> _pInstance()
    {
        if (!_instance) {
            _instance = FindOrCreate();
            _instance->Initialise();
        }
        return static_cast<T*>(_instance.Get());
    }

    static bool _pExists() { return static_cast<bool>(_instance); }

protected:
    virtual void Initialise() {}

private:
    static Handle<T> FindOrCreate()
    {
        if (const Handle<T> resource = Resources::Load<T>(TypeName(typeid(T))))
            return resource;
        if (const Handle<T> listed = BrellowScriptableObjectReference::GetScriptableObject<T>())
            return listed;

        Log::Warning("No {} was found. Does the asset exist, and is it among the resources or added to "
                     "BrellowScriptableObjectReference?",
                     FullTypeName(typeid(T)));
        return Asset::Create<T>();
    }

    inline static Handle<BrellowScriptableSingleton> _instance;
};

} // namespace BrellowEngine
