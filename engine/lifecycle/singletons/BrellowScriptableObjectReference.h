#pragma once

#include "engine/lifecycle/singletons/BrellowMonoSingleton.h"

namespace BrellowEngine {

/// Lists data assets in a scene, so that they can be found by class without being resources.
class BrellowScriptableObjectReference : public BrellowMonoSingleton<BrellowScriptableObjectReference> {
public:
    static void Describe(Type<BrellowScriptableObjectReference>& type);

    /// The first listed asset of that class.
    template <class T>
    static Handle<T> GetScriptableObject()
    {
        if (!_scriptableObjectsArray)
            _scriptableObjectsArray = GetAllScriptableObjects();
        for (const Handle<Asset>& asset : *_scriptableObjectsArray) {
            if (const Handle<T> match = asset.As<T>())
                return match;
        }
        return {};
    }

    /// Hands the list over: a second call gives nothing.
    static std::vector<Handle<Asset>> GetAllScriptableObjects();

    std::vector<Handle<Asset>> _scriptableObjects;

private:
    void Destroyed() override;

    inline static std::optional<std::vector<Handle<Asset>>> _scriptableObjectsArray;
};

} // namespace BrellowEngine
