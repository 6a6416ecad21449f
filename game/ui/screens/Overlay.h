#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/GameDefines.h"
#include "game/ui/screens/Payout.h"

namespace Velmor {

/// A screen that opens over the HUD, in a flow of its own. One that pays a reward pays it through `PayUpTo`.
template <class T>
class Overlay : public ScreenBaseT<T> {
protected:
    /// Each showing pays afresh, whatever the overlay does when shown: its own work goes in `OnShowOverlay`.
    void OnShowScreen() final
    {
        ScreenBaseT<T>::OnShowScreen();
        _paidMoney = _paidGems = 0;
        _closedInFrame = -1;
        OnShowOverlay();
    }
    /// At the start of every showing, after the screen's own work.
    virtual void OnShowOverlay() {}

    /// False from the moment that it begins to close. Its buttons can be reached for a little longer.
    bool IsOpen() const
    {
        return this->_pIsShowing() && this->_pCurrentTweenType() != ScreenBase::ScreenTweenType::TweenOut;
    }

    void Close()
    {
        if (!IsOpen())
            return;
        _closedInFrame = Clock::Frame();
        this->EndFlow();
    }

    /// Of `promised`, all that this showing offers in that currency, what it has not paid yet, now counted as paid.
    /// So two presses, or two buttons that race each other, pay once, and a video that raises the offer pays only the
    /// rest. Nothing is owed once it has begun to close, but for what the press that closes it pays, before or after
    /// its `Close()`.
    double TakeOwed(ECurrencyType currency, double promised)
    {
        double& paid = currency == ECurrencyType::GEMS ? _paidGems : _paidMoney;
        if (!IsOpen() && _closedInFrame != Clock::Frame())
            return 0;
        if (promised <= paid)
            return 0;
        return promised - std::exchange(paid, promised);
    }

    /// Pays what is owed of `promised`, with its coins or gems flying from `origin`.
    void PayUpTo(ECurrencyType currency, double promised, Handle<SceneObject> origin)
    {
        const double owed = TakeOwed(currency, promised);
        if (owed <= 0)
            return;
        if (currency == ECurrencyType::GEMS)
            Payout::PayGems(owed, origin);
        else
            Payout::PayMoney(owed, origin);
    }

private:
    double _paidMoney = 0;
    double _paidGems = 0;
    /// The frame in which its own `Close()` began to close this showing.
    int64_t _closedInFrame = -1;
};

} // namespace Velmor
