#pragma once

#include "game/Prelude.h"
#include "platform/scene/Scenes.h"

namespace Velmor {

/// Gives a component a `_pInstance` that is looked up in the loaded scenes, and again once it has been destroyed.
template <class T, EInactive Inactive = EInactive::INCLUDE>
class SceneInstance {
public:
    static Handle<T> _pInstance()
    {
        if (!_instance)
            _instance = Scenes::FindComponent<T>(Inactive);
        return _instance;
    }

protected:
    inline static Handle<T> _instance;
};

} // namespace Velmor
