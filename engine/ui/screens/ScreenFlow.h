#pragma once

#include "engine/ui/screens/ScreenTransition.h"

namespace BrellowEngine {

/// Screens shown one after another in one place, with their history. A request made during a transition supersedes
/// the one under way, whose callback then never runs.
class ScreenFlow : public Tracked {
public:
    void Reset();

    void ShowScreen(Handle<ScreenBase> nextScreen, bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                    Callback<> onComplete = {});
    void ShowNoScreen(bool doClearHistory = false, bool doAddCurrentScreenToHistory = true, Callback<> onComplete = {});
    void ShowPreviousScreen(Callback<> onComplete = {});
    void End(Callback<> onComplete = {});
    void DoScreenTransition(bool doClearHistory, bool doAddCurrScreenToHistory, Handle<ScreenBase> nextScreen,
                            Callback<> onComplete);

    /// During a transition, the screen that is going or coming.
    Handle<ScreenBase> _pCurrentScreen() const;
    bool _pIsTransitioning() const { return Stage() != ScreenTransition::EStage::NULL_; }
    bool _pIsTransitioningOut() const { return Stage() == ScreenTransition::EStage::OUT; }
    bool _pIsTransitioningIn() const { return Stage() == ScreenTransition::EStage::IN; }
    IScreenTransitionManager& _pTransitionManager() { return _screenTransition; }

    /// Changes each time the flow goes back to the pool, so that a closed screen cannot end its successor.
    int UseNumber() const { return _useNumber; }
    void EndUse() { ++_useNumber; }

    void DebugRender(int leftX, int topY, int columnWidth, int lineHeight) const;

    Event<> _pOnScreenChanged;
    Event<> _pOnEnd;

private:
    ScreenTransition::EStage Stage() const { return _screenTransition._pCurrentStage(); }

    Handle<ScreenBase> _currentScreen;
    std::vector<Handle<ScreenBase>> _screenHistory;
    ScreenTransition _screenTransition;
    int _useNumber = 0;
};

} // namespace BrellowEngine
