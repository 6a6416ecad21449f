#pragma once

#include "engine/lifecycle/singletons/BrellowMonoSingleton.h"
#include "game/Prelude.h"

namespace Velmor {

/// A singleton that goes with its park's scene, so that the next park can bring its own.
template <class T>
class ParkSingleton : public BrellowMonoSingleton<T> {
protected:
    ParkSingleton()
    {
        this->_dontDestroyOnLoad = false;
        this->_allowBeingDestroyed = true;
    }
};

} // namespace Velmor
