#pragma once

#include "engine/lifecycle/flow/JobCounter.h"
#include "engine/lifecycle/pools/ObjectPool.h"
#include "engine/lifecycle/singletons/Facades.h"
#include "engine/ui/screens/ScreenFlow.h"
#include "platform/render/Camera.h"

#include <typeindex>
#include <unordered_map>

namespace BrellowEngine {

/// Owns every screen and the flows that show them: the main flow, and one for each open overlay. It lives across
/// scenes, and is reached through `Facades<ScreenFacade>::Instance()`.
class ScreenFacade : public Component {
public:
    static void Describe(Type<ScreenFacade>& type);

    void RegisterScreen(Handle<ScreenBase> screen);
    /// Copies the template under the canvas, registers the copy and leaves it inactive.
    Handle<ScreenBase> LoadScreenPrefab(Handle<ScreenBase> prefab);
    /// When the last job ends, the screens are sorted and told that there are new ones.
    void BeginScreenRegistrationJob() { _screenRegistrationJobs.BeginJob(); }
    void EndScreenRegistrationJob() { _screenRegistrationJobs.EndJob(); }
    void BeginRegisteringScreens() { BeginScreenRegistrationJob(); }
    void EndRegisteringScreens() { EndScreenRegistrationJob(); }

    // In the main flow.
    void ShowScreen(std::string_view screenName, bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                    Callback<> onComplete = {});
    void ShowScreen(Handle<ScreenBase> screen, bool doClearHistory = false, bool doAddCurrentScreenToHistory = true,
                    Callback<> onComplete = {});
    void ShowPreviousScreen(Callback<> onComplete = {});
    void ShowNoScreen(bool doClearHistory = false, bool doAddCurrentScreenToHistory = true, Callback<> onComplete = {});
    /// In a flow of its own, which the screen's `EndFlow` ends. When no flow is free, neither callback runs.
    void ShowPopupOverlay(Handle<ScreenBase> screen, Callback<> onShowComplete = {}, Callback<> onFlowEnd = {});

    Handle<ScreenBase> FindScreen(std::string_view screenName) const;
    bool IsRegistered(Handle<ScreenBase> screen) const { return std::ranges::find(_screens, screen) != _screens.end(); }
    Handle<ScreenBase> FindActiveScreen(const ScreenBase::Predicate& match) const;
    void ForEachActiveScreen(const ScreenBase::Action& action) const;
    bool IsScreenOnTop(Handle<ScreenBase> screen) const;

    template <class T>
    Handle<T> GetScreenInstance() const
    {
        const auto found = _screenSingletons.find(typeid(T));
        return found == _screenSingletons.end() ? nullptr : found->second.template As<T>();
    }

    template <class T>
    Handle<T> FindActiveScreenOfType() const
    {
        return FindActiveScreen([](Handle<ScreenBase> screen) { return screen.As<T>() != nullptr; }).template As<T>();
    }

    bool ScreenToCanvasWorldPoint(Vec2 screenPoint, Vec3& worldPoint) const;
    bool ScreenToCanvasWorldPoint(Vec2 screenPoint, Handle<Canvas> canvas, Vec3& worldPoint) const;

    Handle<Camera> _pMainUICamera() const { return _uiCamera; }
    /// The frontmost screen that is not a layer, as of the last completed transition.
    Handle<ScreenBase> _pCurrentScreen() const { return _currentScreen; }
    /// The names of the flows' screens, back to front: "ScreenHud.ScreenOverlayShop".
    const std::string& _pCurrentLocation() const { return _currentLocation; }
    const std::string& _pPreviousLocation() const { return _previousLocation; }
    Handle<ScreenFlow> _pMainScreenFlow() const { return _mainScreenFlow; }
    bool _pMoreThanOneFlowActive() const { return _activeScreenFlows.size() > 1; }
    bool _pIsAnyScreenTweening() const;

    void DebugRender() const;

    inline static Event<Handle<ScreenBase>> _pOnRegisterScreen;
    inline static Event<> _pOnCurrentScreenChanged;
    inline static Event<> _pOnCurrentLocationChanged;

private:
    void Created() override;
    void Started() override;

    void OnEndScreenRegistrationJobs();
    void CheckRefreshScreenOrder();
    void RefreshScreenOrder();
    Handle<SceneObject> ParentFor(const ScreenBase& prefab) const;

    void InitScreenFlows();
    Handle<ScreenFlow> CreateScreenFlow();
    void DestroyScreenFlow(Handle<ScreenFlow> flow);
    bool HasMainFlowFor(std::string_view operation) const;
    static bool _sCompareScreenFlowDepth(Handle<ScreenFlow> first, Handle<ScreenFlow> second);

    void OnScreenChanged();
    void RefreshActiveScreenOrder();
    void RefreshCurrentScreen();
    void RefreshCurrentLocation();
    void OnDeviceBackButtonPressed(bool& isHandled);

    std::vector<Handle<ScreenBase>> _screens;
    std::unordered_map<std::type_index, Handle<ScreenBase>> _screenSingletons;
    Handle<Canvas> _uiMainCanvas;
    Handle<Camera> _uiCamera;
    Handle<Canvas> _secondaryCanvas;
    JobCounter _screenRegistrationJobs{Callback<>(this, &ScreenFacade::OnEndScreenRegistrationJobs)};
    int _screenFlowCountMax = 4;
    std::optional<ObjectPool<ScreenFlow>> _screenFlowPool;
    Handle<ScreenFlow> _mainScreenFlow;
    std::vector<Handle<ScreenFlow>> _activeScreenFlows;
    Handle<ScreenBase> _currentScreen;
    std::string _currentLocation;
    std::string _previousLocation;
    inline static std::vector<Handle<ScreenBase>> _sSortedScreens;
};

} // namespace BrellowEngine
