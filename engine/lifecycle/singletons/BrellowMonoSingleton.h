#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/TypeName.h"
#include "platform/content/Resources.h"
#include "platform/scene/Scenes.h"

namespace BrellowEngine {

/// The base of a component of which there is one. A subclass that overrides `Created` or `Destroyed` calls this
/// class's too, and its own `Describe` begins with `type.Base<BrellowMonoSingleton<T>>()`.
template <class T>
class BrellowMonoSingleton : public Component {
public:
    static void Describe(Type<BrellowMonoSingleton>& type)
    {
        type.Field("_dontDestroyOnLoad", &BrellowMonoSingleton::_dontDestroyOnLoad);
        type.Field("_isAutoInitialise", &BrellowMonoSingleton::_isAutoInitialise);
        type.Field("_allowBeingDestroyed", &BrellowMonoSingleton::_allowBeingDestroyed);
    }

    /// Found in the scenes, copied from the resource named like the class, or made on a new object. None once the
    /// instance has been destroyed for good.
    static Handle<T> _pInstance()
    {
        if (_hasBeenFinalDestroyed)
            return {};
        if (!_instance)
            AcquireInstance();
        return static_cast<T*>(_instance.Get());
    }

    /// These neither search nor create.
    static bool _pExists() { return static_cast<bool>(_instance); }
    static bool _pIsInitialised() { return _pExists() && _hasBeenInitialised; }

    void Initialise()
    {
        OnInitialise();
        _hasBeenInitialised = true;
    }

    bool _dontDestroyOnLoad = true;
    bool _isAutoInitialise = true;
    /// Whether another instance may follow this one.
    bool _allowBeingDestroyed = false;

protected:
    virtual void OnInitialise() {}
    /// Asked of the registered instance when another is created. Unless it answers true, the newcomer's whole object
    /// is destroyed.
    virtual bool OnResolveSingletonConflict(Handle<T> /*newInstance*/) { return false; }

    void Created() override
    {
        if (_dontDestroyOnLoad)
            Owner().KeepAcrossScenes();

        if (!_instance && !_hasBeenFinalDestroyed) {
            _instance = this;
            if (_isAutoInitialise && !_hasBeenInitialised)
                Initialise();
        } else if (_instance && _instance != this && !_instance->OnResolveSingletonConflict(static_cast<T*>(this))) {
            Platform::Destroy(&Owner());
        }
    }

    void Destroyed() override
    {
        if (_instance != this)
            return;
        _instance = {};
        _hasBeenFinalDestroyed = !_allowBeingDestroyed;
        _hasBeenInitialised = false;
    }

private:
    static Handle<T> FindOrCreate()
    {
        if (const Handle<T> found = Scenes::FindComponent<T>())
            return found;
        if (const Handle<T> resource = Resources::Load<T>(TypeName(typeid(T))))
            return Platform::Instantiate(resource);
        return SceneObject::Create(FullTypeName(typeid(T)))->template AddComponent<T>();
    }

    static void AcquireInstance()
    {
        _instance = FindOrCreate();
        if (!_instance || _hasBeenInitialised)
            return;
        if (_instance->_isAutoInitialise)
            _instance->Initialise();
        else
            Log::Error("{} was not initialised before it's instance was accessed!", FullTypeName(typeid(T)));
    }

    inline static Handle<BrellowMonoSingleton> _instance;
    inline static bool _hasBeenInitialised = false;
    inline static bool _hasBeenFinalDestroyed = false;
};

} // namespace BrellowEngine
