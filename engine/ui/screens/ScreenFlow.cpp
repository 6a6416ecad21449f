/*
 * Every request to change screens ends in DoScreenTransition, which chooses by the stage under
 * way: redirect a transition going out, cancel one coming in, or begin afresh. _currentScreen is
 * filled in when a transition arrives and is empty while one runs, whereas the history grows as
 * soon as a screen starts to leave. ShowPreviousScreen pops from that history, and End is a
 * transition to no screen that raises _pOnEnd on arrival.
 */
#include "engine/ui/screens/ScreenFlow.h"

#include "platform/ui/Gui.h"

namespace BrellowEngine {

void ScreenFlow::Reset()
{
    _pOnEnd.Clear();
    _currentScreen = {};
    _screenHistory.clear();
    _screenTransition.Reset();
}

Handle<ScreenBase> ScreenFlow::_pCurrentScreen() const
{
    return _currentScreen ? _currentScreen : _screenTransition._pCurrentScreen();
}

void ScreenFlow::ShowScreen(Handle<ScreenBase> nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                            Callback<> onComplete)
{
    if (!nextScreen) {
        Log::Error("[ScreenFlow] Null nextScreen");
        return;
    }
    // Clearing wins over adding, so the screen being left does not enter the history that was just
    // emptied.
    DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory && !doClearHistory, nextScreen,
                       std::move(onComplete));
}

void ScreenFlow::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Callback<> onComplete)
{
    DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory && !doClearHistory, {}, std::move(onComplete));
}

void ScreenFlow::ShowPreviousScreen(Callback<> onComplete)
{
    // During a transition _currentScreen is empty, so going back then changes nothing and calls
    // back at once.
    if (!_currentScreen || _screenHistory.empty())
        return onComplete();

    const Handle<ScreenBase> prevScreen = _screenHistory.back();
    _screenHistory.pop_back();
    if (!prevScreen) {
        Log::Error("[ScreenFlow] Null prevScreen");
        return;
    }
    DoScreenTransition(false, false, prevScreen, std::move(onComplete));
}

void ScreenFlow::End(Callback<> onComplete)
{
    const auto finish = [this, onComplete] {
        _pOnEnd.Raise();
        onComplete();
    };
    DoScreenTransition(false, true, {}, {this, finish});
}

void ScreenFlow::DoScreenTransition(bool doClearHistory, bool doAddCurrScreenToHistory, Handle<ScreenBase> nextScreen,
                                    Callback<> onComplete)
{
    if (doClearHistory)
        _screenHistory.clear();

    const Callback<> arrive(this, [this, nextScreen, onComplete] {
        _currentScreen = nextScreen;
        _pOnScreenChanged.Raise();
        onComplete();
    });

    // The first request already dealt with the leaving screen and the history, so only the
    // successor is swapped.
    if (_pIsTransitioningOut())
        return _screenTransition.Modify(nextScreen, arrive);
    // Going from A to B, then to C while B comes in, leaves A in the history but not B, as
    // _currentScreen is still empty.
    if (_pIsTransitioningIn())
        _screenTransition.Cancel();
    if (!_currentScreen)
        return _screenTransition.Init(Handle(this), nextScreen, arrive);

    if (doAddCurrScreenToHistory)
        _screenHistory.push_back(_currentScreen);
    // Emptied before Init runs, because Init may arrive within the call; emptying it afterwards
    // would wipe the new screen.
    _screenTransition.Init(std::exchange(_currentScreen, {}), nextScreen, arrive);
}

void ScreenFlow::DebugRender(int leftX, int topY, int columnWidth, int lineHeight) const
{
    const auto draw = [&](float line, Handle<ScreenBase> screen, std::string_view absent = {}) {
        const Vec2 size(columnWidth, lineHeight);
        const Vec2 corner = Vec2(leftX, topY) + Vec2(0, line * size.y);
        Gui::Frame(Rect::FromMinMax(corner, corner + size), screen ? std::string_view(screen->Name()) : absent);
    };

    if (_pIsTransitioning()) {
        draw(0.5f, _screenTransition._pScreenIn());
        draw(1.5f, _screenTransition._pScreenOut());
    } else {
        draw(1, _currentScreen);
    }
    float line = 3;
    for (auto screen = _screenHistory.rbegin(); screen != _screenHistory.rend(); ++screen)
        draw(line++, *screen, "null");
}

} // namespace BrellowEngine
