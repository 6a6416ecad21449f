/*
 * Registers the game's screens and shows them through pooled flows: one main flow for ordinary
 * navigation and a further one for each popup overlay. Registrations are counted as jobs, so that
 * sorting and the OnNewScreensRegistered hooks wait for the end of a batch. When a flow changes
 * its screen, the active flows are sorted from back to front, and the current screen and location
 * are derived from that order. Back presses go to that current screen.
 */
#include "engine/ui/screens/ScreenFacade.h"

#include "engine/ui/input/BackButtonHandler.h"

namespace BrellowEngine {

void ScreenFacade::Describe(Type<ScreenFacade>& type)
{
    type.Field("_uiMainCanvas", &ScreenFacade::_uiMainCanvas);
    type.Field("_uiCamera", &ScreenFacade::_uiCamera);
    type.Field("_secondaryCanvas", &ScreenFacade::_secondaryCanvas);
    type.Field("_screenFlowCountMax", &ScreenFacade::_screenFlowCountMax);
}

void ScreenFacade::Created()
{
    Facades<ScreenFacade>::Register(this);
    ScreenBase::_pOnScreenDepthChanged.Add(this, &ScreenFacade::CheckRefreshScreenOrder);
    BackButtonHandler::_pOnDeviceBackButtonPressed.Add(this, &ScreenFacade::OnDeviceBackButtonPressed);
    // Creates the pool and the main flow; until then the main flow's show methods log an error and
    // do nothing.
    InitScreenFlows();
    Owner().KeepAcrossScenes();
}

void ScreenFacade::Started()
{
    // Each RegisterScreen opens and closes a job of its own. This outer one holds the batch open,
    // so the screens are sorted and notified once rather than after each child.
    BeginScreenRegistrationJob();
    for (const Handle<ScreenBase>& screen : GetComponentsInChildren<ScreenBase>(EInactive::INCLUDE))
        RegisterScreen(screen);
    EndScreenRegistrationJob();
}

// Registration

void ScreenFacade::RegisterScreen(Handle<ScreenBase> screen)
{
    ScreenBase& newScreen = *screen;
    BeginScreenRegistrationJob();
    if (std::ranges::find(_screens, screen) == _screens.end())
        _screens.push_back(screen);
    // Keyed by the screen's dynamic class. Registering the same screen twice passes quietly; a
    // second screen of the same class is reported, yet its registration carries on.
    if (_screenSingletons.try_emplace(typeid(newScreen), screen).first->second != screen)
        Log::Error("[ScreenFacade] Different {} singleton already registered!", TypeName(typeid(newScreen)));
    // The screen's RegisterScreen can throw, and the job opened above still has to be closed,
    // because CheckRefreshScreenOrder does nothing while jobs remain.
    Guarded([&] { newScreen.RegisterScreen(); });
    _pOnRegisterScreen.Raise(screen);
    EndScreenRegistrationJob();
}

Handle<ScreenBase> ScreenFacade::LoadScreenPrefab(Handle<ScreenBase> prefab)
{
    SceneObject& original = prefab->Owner();
    const bool wasActive = original.IsActive();
    // The prefab is switched off while it is copied so that the copy starts inactive and its
    // Created waits for the first show. Its own state is restored right afterwards.
    original.SetActive(false);
    const Handle<ScreenBase> screen = Instantiate(prefab, ParentFor(*prefab));
    original.SetActive(wasActive);

    screen->Owner().SetName(original.Name());
    screen->Owner().SetLocalScale(Math::One);
    RegisterScreen(screen);
    screen->Owner().SetActive(false);
    return screen;
}

// A missing secondary canvas is logged and the main canvas is used instead; with no main canvas
// either, the screen goes under the facade's own object.
Handle<SceneObject> ScreenFacade::ParentFor(const ScreenBase& prefab) const
{
    if (prefab._pIsUseSecondaryRootCanvas()) {
        if (_secondaryCanvas)
            return &_secondaryCanvas->Owner();
        Log::Error("[ScreenFacade] No secondary canvas");
    }
    return _uiMainCanvas ? &_uiMainCanvas->Owner() : &Owner();
}

void ScreenFacade::OnEndScreenRegistrationJobs()
{
    RefreshScreenOrder();
    // Walks a copy because a hook may register further screens, which would change _screens during
    // the loop.
    for (const Handle<ScreenBase>& screen : std::vector(_screens)) {
        if (screen)
            Guarded([&] { screen->OnNewScreensRegistered(); });
    }
}

void ScreenFacade::CheckRefreshScreenOrder()
{
    // During a batch the depth change needs no sort of its own, as OnEndScreenRegistrationJobs
    // sorts at the end.
    if (!_screenRegistrationJobs._pHasJobs())
        RefreshScreenOrder();
}

void ScreenFacade::RefreshScreenOrder()
{
    // Sorts a copy, so _screens keeps its order of registration, which also decides between equal
    // depths. Screens A, B and C at depths 10, 0 and 10 get the sibling indices 1, 0 and 2.
    _sSortedScreens = _screens;
    std::erase(_sSortedScreens, nullptr);
    std::ranges::stable_sort(_sSortedScreens, {}, [](Handle<ScreenBase> screen) { return screen->_pDepth(); });
    int index = 0;
    for (const Handle<ScreenBase>& screen : _sSortedScreens)
        screen->Owner().SetSiblingIndex(index++);
}

// Flows

void ScreenFacade::InitScreenFlows()
{
    _screenFlowPool.emplace(_screenFlowCountMax, [this] {
        auto flow = std::make_shared<ScreenFlow>();
        // Subscribed where the flow is made rather than where it is handed out, so a reused flow
        // does not gain a second listener.
        flow->_pOnScreenChanged.Add(this, &ScreenFacade::OnScreenChanged);
        return flow;
    });
    // The main flow is drawn from the same pool as the popup flows, so it takes up one of them.
    _mainScreenFlow = CreateScreenFlow();
}

Handle<ScreenFlow> ScreenFacade::CreateScreenFlow()
{
    // May be null, which callers have to check; a flow that is handed out is reset and listed as
    // active.
    const Handle<ScreenFlow> flow = _screenFlowPool ? _screenFlowPool->Allocate().get() : nullptr;
    if (flow) {
        flow->Reset();
        _activeScreenFlows.push_back(flow);
    }
    return flow;
}

// The flow must be a non-null one from this pool. It leaves the active list first, so the searches
// and sorts here no longer meet it once it is free.
void ScreenFacade::DestroyScreenFlow(Handle<ScreenFlow> flow)
{
    std::erase(_activeScreenFlows, flow);
    flow->EndUse();
    _screenFlowPool->Free(flow.Get());
}

bool ScreenFacade::HasMainFlowFor(std::string_view operation) const
{
    if (!_mainScreenFlow)
        Log::Error("ScreenFacade: {}: Null _mainScreenFlow", operation);
    return static_cast<bool>(_mainScreenFlow);
}

// An empty name is ignored in silence and an unknown one is logged; onComplete is not run in
// either case.
void ScreenFacade::ShowScreen(std::string_view screenName, bool doClearHistory, bool doAddCurrentScreenToHistory,
                              Callback<> onComplete)
{
    if (screenName.empty())
        return;
    if (const Handle<ScreenBase> screen = FindScreen(screenName))
        ShowScreen(screen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
    else
        Log::Error("ScreenFacade: Failed to find screen: {}", screenName);
}

void ScreenFacade::ShowScreen(Handle<ScreenBase> screen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                              Callback<> onComplete)
{
    if (HasMainFlowFor("ShowScreen"))
        _mainScreenFlow->ShowScreen(screen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
}

void ScreenFacade::ShowPreviousScreen(Callback<> onComplete)
{
    if (HasMainFlowFor("ShowPreviousScreen"))
        _mainScreenFlow->ShowPreviousScreen(std::move(onComplete));
}

void ScreenFacade::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Callback<> onComplete)
{
    if (HasMainFlowFor("ShowNoScreen"))
        _mainScreenFlow->ShowNoScreen(doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
}

void ScreenFacade::ShowPopupOverlay(Handle<ScreenBase> screen, Callback<> onShowComplete, Callback<> onFlowEnd)
{
    const Handle<ScreenFlow> flow = CreateScreenFlow();
    if (!flow) {
        Log::Error("ScreenFacade: ShowScreenInNewFlow: Failed to create new flow");
        return;
    }

    // Added before the show, because a screen with nothing to show may end its flow inside that
    // call. The flow goes back to the pool only after onFlowEnd has run.
    flow->_pOnEnd.Add(this, [this, flow, onFlowEnd] {
        // The callback may well ask its screen to close again.
        flow->_pOnEnd.RemoveAll(this);
        Guarded(onFlowEnd);
        DestroyScreenFlow(flow);
    });
    flow->ShowScreen(screen, false, true, std::move(onShowComplete));

    // A screen that is absent, or held by another flow, will never end this one.
    const bool wasRefused =
        !screen || (flow->_pIsTransitioningIn() && flow->_pCurrentScreen() == screen && screen->_pScreenFlow() != flow);
    // The second case is recognised by the screen being current in this flow while still naming
    // another as its own, as ScreenBase::ShowScreen leaves it when it refuses. Freeing the flow
    // here keeps it from staying in the active list with nobody to end it.
    if (wasRefused)
        DestroyScreenFlow(flow);
}

// What is showing

void ScreenFacade::OnScreenChanged()
{
    // The sort comes first, since the two steps after it read the list from back to front.
    RefreshActiveScreenOrder();
    RefreshCurrentScreen();
    RefreshCurrentLocation();
}

bool ScreenFacade::_sCompareScreenFlowDepth(Handle<ScreenFlow> first, Handle<ScreenFlow> second)
{
    const Handle<ScreenBase> firstScreen = first->_pCurrentScreen();
    const Handle<ScreenBase> secondScreen = second->_pCurrentScreen();
    // Flows without a screen sort before the others. Two such flows, or two equal depths, compare
    // false both ways, so the stable sort leaves their order alone.
    return firstScreen && (!secondScreen || firstScreen->_pDepth() < secondScreen->_pDepth());
}

void ScreenFacade::RefreshActiveScreenOrder()
{
    std::ranges::stable_sort(_activeScreenFlows, &_sCompareScreenFlowDepth);
}

void ScreenFacade::RefreshCurrentScreen()
{
    Handle<ScreenBase> frontmost;
    for (const Handle<ScreenFlow>& flow : _activeScreenFlows) {
        // Later flows are further in front, so the last match wins. Layers are passed over, and
        // with no match the current screen becomes null.
        if (const Handle<ScreenBase> screen = flow->_pCurrentScreen(); screen && !screen->_pIsLayer())
            frontmost = screen;
    }
    if (std::exchange(_currentScreen, frontmost) != frontmost)
        _pOnCurrentScreenChanged.Raise();
}

void ScreenFacade::RefreshCurrentLocation()
{
    std::string location;
    for (const Handle<ScreenFlow>& flow : _activeScreenFlows) {
        // Joins the screen names from back to front: "Home" at depth 0 and "Shop" at depth 10 give
        // "Home.Shop".
        if (const Handle<ScreenBase> screen = flow->_pCurrentScreen())
            location.append(flow == _activeScreenFlows.front() ? "" : ".").append(screen->Name());
    }
    if (location == _currentLocation)
        return;
    // Both locations are in place before the event, so a listener can compare where the player was
    // with where he is now.
    _previousLocation = std::exchange(_currentLocation, std::move(location));
    _pOnCurrentLocationChanged.Raise();
}

void ScreenFacade::OnDeviceBackButtonPressed(bool& isHandled)
{
    if (!isHandled && _currentScreen)
        _currentScreen->NotifyDeviceBackButtonPressed(isHandled);
}

Handle<ScreenBase> ScreenFacade::FindScreen(std::string_view screenName) const
{
    const auto found = std::ranges::find_if(
        _screens, [&](Handle<ScreenBase> screen) { return screen && screen->Name() == screenName; });
    return found == _screens.end() ? nullptr : *found;
}

Handle<ScreenBase> ScreenFacade::FindActiveScreen(const ScreenBase::Predicate& match) const
{
    // An empty predicate finds nothing here, whereas FindLayer would accept the first screen.
    if (!match)
        return {};
    // Goes from back to front and tries each screen before its layers, so of several matches the
    // rearmost flow's is returned.
    for (const Handle<ScreenFlow>& flow : _activeScreenFlows) {
        const Handle<ScreenBase> screen = flow->_pCurrentScreen();
        if (const Handle<ScreenBase> found = screen ? screen->FindLayer(true, match) : nullptr)
            return found;
    }
    return {};
}

void ScreenFacade::ForEachActiveScreen(const ScreenBase::Action& action) const
{
    // Walks a copy because the action may open or close a popup overlay, which changes the active
    // list.
    for (const Handle<ScreenFlow>& flow : std::vector(_activeScreenFlows)) {
        if (const Handle<ScreenBase> screen = flow->_pCurrentScreen())
            screen->ForEachLayer(true, action);
    }
}

bool ScreenFacade::IsScreenOnTop(Handle<ScreenBase> screen) const
{
    // The last active flow is the frontmost. A layer counts as on top along with its screen, since
    // AddLayer shows it in the same flow.
    return screen && !_activeScreenFlows.empty() && screen->_pScreenFlow() == _activeScreenFlows.back();
}

bool ScreenFacade::_pIsAnyScreenTweening() const
{
    return std::ranges::any_of(_activeScreenFlows, [](Handle<ScreenFlow> flow) { return flow->_pIsTransitioning(); });
}

bool ScreenFacade::ScreenToCanvasWorldPoint(Vec2 screenPoint, Vec3& worldPoint) const
{
    return ScreenToCanvasWorldPoint(screenPoint, _uiMainCanvas, worldPoint);
}

bool ScreenFacade::ScreenToCanvasWorldPoint(Vec2 screenPoint, Handle<Canvas> canvas, Vec3& worldPoint) const
{
    // Without a canvas or the UI camera there is no conversion; the result is then false and
    // worldPoint is set to zero rather than left as it was.
    const std::optional<Vec3> point = canvas && _uiCamera ? canvas->ScreenToWorld(screenPoint) : std::nullopt;
    worldPoint = point.value_or(Math::Zero);
    return point.has_value();
}

void ScreenFacade::DebugRender() const
{
    constexpr int MARGIN = 25;
    constexpr int COLUMN_WIDTH = 180;
    constexpr int LINE_HEIGHT = 25;
    int column = 0;
    // One column for each flow, from back to front, starting at x 25, 205, 385 and so on.
    for (const Handle<ScreenFlow>& flow : _activeScreenFlows)
        flow->DebugRender(MARGIN + COLUMN_WIDTH * column++, MARGIN, COLUMN_WIDTH, LINE_HEIGHT);
}

} // namespace BrellowEngine
