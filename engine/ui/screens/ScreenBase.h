#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Geometry.h"
#include "platform/ui/Box.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"

namespace BrellowEngine {

class IScreenTweener;
class JobCounter;
class ScreenFlow;

/// A screen, popup overlay or layer. A flow shows and exits it together with its layers; its object is active only
/// in between. An override of a hook calls the base first.
class ScreenBase : public Component {
public:
    enum class ScreenTweenType { Idle, TweenIn, TweenOut };

    using Action = std::function<void(Handle<ScreenBase>)>;
    using AsyncAction = std::function<void(Handle<ScreenBase>, Callback<> done)>;
    using Predicate = std::function<bool(Handle<ScreenBase>)>;

    static void Describe(Type<ScreenBase>& type);

    // For the facade and the flows. The game goes through `ScreenHelper`.
    void Initialise();
    /// Refuses a screen whose `OnRegisterScreen` skipped its own base's, as one of a class that is reached through
    /// its `_pInstance` could then never be shown.
    void RegisterScreen();
    void ShowScreen(Handle<ScreenFlow> screenFlow, bool isScreenTransition, Callback<> onComplete = {});
    void ExitScreen(bool isScreenTransition, bool isForceExitImmediate);
    void CancelShowScreen();
    void NotifyDeviceBackButtonPressed(bool& isHandled);

    // These go through the flow that it was last shown in.
    void Navigate(Handle<ScreenBase> nextScreen, bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                  Callback<> onComplete = {});
    void NavigateBack(Callback<> onComplete = {});
    /// Closes an overlay. For one that is closed already it only runs the callback.
    void EndFlow(Callback<> onComplete = {});
    void ShowPopupOverlay(Handle<ScreenBase> popupOverlay, Callback<> onShowComplete = {},
                          Callback<> onPopupOverlayEnd = {});

    // While this screen shows, a layer that is added shows at once, and one that is removed exits.
    void AddLayer(Handle<ScreenBase> layer);
    void RemoveLayer(Handle<ScreenBase> layer);
    void RemoveAllLayers();
    void SetLayers(std::vector<Handle<ScreenBase>> layers);
    void ForEachLayer(bool includeSelf, const Action& action, const Predicate& layerMatch = {});
    /// Gives the counter of the actions that are not done yet; none when `onComplete` has run already.
    std::shared_ptr<JobCounter> ForEachLayerAsync(bool includeSelf, const AsyncAction& asyncAction,
                                                  Callback<> onComplete, const Predicate& layerMatch = {});
    Handle<ScreenBase> FindLayer(bool includeSelf, const Predicate& match = {});

    /// From the start of a show until the exit has completed.
    bool _pIsShowing() const { return _isShowing; }
    bool _pIsManualShow() const { return _isManualShow; }
    bool _pIsLayer() const { return _isLayer; }
    bool _pIsTweening() const { return _tweenType != ScreenTweenType::Idle; }
    ScreenTweenType _pCurrentTweenType() const { return _tweenType; }
    bool IsReadyToExitTransition() const { return _isReadyToExitTransition; }
    const std::string& _pScreenName() const { return Name(); }
    const Handle<ScreenFlow>& _pScreenFlow() const { return _screenFlow; }
    const std::vector<Handle<ScreenBase>>& _pLayers() const { return _layers; }
    Handle<Canvas> _pCanvas() const { return _canvas; }
    bool _pIsUseSecondaryRootCanvas() const { return _isUseSecondaryRootCanvas; }

    float _pAlpha() const;
    void _pAlpha(float alpha);
    /// Deeper screens are in front.
    int _pDepth() const { return _uiScreenDepth; }
    void _pDepth(int depth);
    void RefreshCanvasSortingOrder();

    Handle<Box> _pScreenSafeRect() const { return _screenSafeRect; }
    bool _pUseSafeArea() const { return static_cast<bool>(_screenSafeRect); }
    static Rect GetSafeArea();
    void ApplySafeArea(const Rect& safeArea);
    void RefeshScreenSafe();

    void NotifyLayoutChanged(bool hasContentChanged) { _pOnLayoutChanged.Raise(hasContentChanged); }

    /// The key itself when it has no text.
    static std::string Localise(std::string_view key);
    /// Blends through the colours and back to the first as the progress goes from 0 to 1.
    static Color getColourFromArray(std::span<const Color> colours, float decimalProgress);
    static std::string formatCamelCaseForDebug(std::string_view camelCase);

    Event<> _pOnShowScreen;
    Event<> _pOnShowComplete;
    Event<> _pOnExitScreen;
    Event<> _pOnExitComplete;
    Event<bool> _pOnLayoutChanged;
    inline static Event<Handle<ScreenBase>> _pOnScreenDepthChanged;

protected:
    /// A loaded screen is inactive, so this comes inside its first show, after `OnInitialise`.
    void Created() override;
    /// After every batch of registrations: the place to reach other screens.
    virtual void OnNewScreensRegistered() {}
    virtual void OnRegisterScreen() {}
    /// Once, before the first show.
    virtual void OnInitialise() {}
    virtual void OnShowScreen();
    virtual void OnExitScreen();
    virtual void OnScreenShowComplete();
    virtual void OnScreenExitComplete();
    /// The exit no longer holds the next screen back.
    virtual void OnScreenSoftExitComplete() {}
    void Tick() override;
    virtual void OnDeviceBackButtonPressed(bool& /*isHandled*/) {}

private:
    friend class ScreenFacade;

    struct TweenerCounts {
        int tweeningIn = 0;
        int tweeningOut = 0;
        int blocking = 0;
    };

    void EndFlowFromContent() { EndFlow(); }
    /// False for a screen of a class reached through its instance, while that instance is another or none.
    virtual bool IsItsClassInstance() const { return true; }
    bool HasFlowFor(std::string_view operation) const;
    bool BeginTweeners(bool (IScreenTweener::*takesPart)() const, void (IScreenTweener::*begin)());
    void ForceEndTransitionWidgetsAutoTweenIn();
    void ForceEndTransitionWidgetsAutoTweenOut();
    TweenerCounts CountActiveTweeners() const;
    bool LeaveTweenState(ScreenTweenType expected);
    void EndTweenIn();
    void EndTweenOut();
    void CheckScreenSoftExitComplete();

    bool _isManualShow = false;
    std::vector<Callback<>> _onNextShowComplete;
    std::vector<Callback<>> _onNextHardExitComplete;
    std::vector<Callback<>> _onNextSoftExitComplete;
    std::vector<Handle<IScreenTweener>> _tweeners;
    bool _isVisible = false;
    bool _isShowing = false;
    bool _initialised = false;
    Handle<Canvas> _canvas;
    Handle<Group> _panel;
    int _uiScreenDepth = 0;
    bool _isLayer = false;
    bool _isUseSecondaryRootCanvas = false;
    Handle<ScreenFlow> _screenFlow;
    Handle<ScreenFlow> _screenFlowForNavigateEndFlow;
    /// Which use of that pooled flow it was shown in.
    int _screenFlowUse = 0;
    std::vector<Handle<ScreenBase>> _layers;
    Handle<Box> _screenSafeRect;
    Rect _lastSafeArea;
    ScreenTweenType _tweenType = ScreenTweenType::Idle;
    bool _isReadyToExitTransition = true;
};

/// A screen that the rest of the game reaches through its class. Its `Describe` begins with `type.Base<ScreenBase>()`.
template <class T>
class ScreenBaseT : public ScreenBase {
public:
    /// The one registered last; none before that.
    static Handle<T> _pInstance() { return static_cast<T*>(_instance.Get()); }

protected:
    void OnRegisterScreen() override
    {
        ScreenBase::OnRegisterScreen();
        _instance = this;
    }

private:
    bool IsItsClassInstance() const final { return _instance == this; }

    inline static Handle<ScreenBase> _instance;
};

} // namespace BrellowEngine
