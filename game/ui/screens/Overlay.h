#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/ui/screens/Widgets.h"

namespace Velmor {

/// A screen that opens over the HUD, in a flow of its own.
template <class T>
class Overlay : public ScreenBaseT<T> {
protected:
    /// False from the moment that it begins to close. Its buttons can be reached for a little longer.
    bool IsOpen() const
    {
        return this->_pIsShowing() && this->_pCurrentTweenType() != ScreenBase::ScreenTweenType::TweenOut;
    }

    void Close()
    {
        if (IsOpen())
            this->EndFlow();
    }
};

} // namespace Velmor
