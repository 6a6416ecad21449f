#include "engine/lifecycle/singletons/BrellowScriptableObjectReference.h"

namespace BrellowEngine {

void BrellowScriptableObjectReference::Describe(Type<BrellowScriptableObjectReference>& type)
{
    type.Base<BrellowMonoSingleton>();
    type.Field("_scriptableObjects", &BrellowScriptableObjectReference::_scriptableObjects);
}

std::vector<Handle<Asset>> BrellowScriptableObjectReference::GetAllScriptableObjects()
{
    const auto holder = _pInstance();
    return holder ? std::exchange(holder->_scriptableObjects, {}) : std::vector<Handle<Asset>>();
}

void BrellowScriptableObjectReference::Destroyed()
{
    BrellowMonoSingleton::Destroyed();
    // A duplicate's end must not cost the list that the real holder has already handed over.
    if (!_pExists())
        _scriptableObjectsArray.reset();
}

} // namespace BrellowEngine
