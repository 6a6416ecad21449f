/*
 * Takes a screen through show, tween in, tween out and exit, and looks after its layers, depth and
 * safe area. ShowScreen and ExitScreen start the auto tweeners and either complete at once or
 * leave _tweenType set, in which case Tick polls the tweeners and completes when none is moving.
 * Completion callbacks wait in three lists: for the show, for the full exit, and for the earlier
 * point where the next screen is no longer held back. Navigation is handed to the flow that the
 * screen was last shown in.
 */
#include "engine/ui/screens/ScreenBase.h"

#include "engine/lifecycle/flow/JobCounter.h"
#include "engine/ui/localisation/BrellowTextLocalize.h"
#include "engine/ui/localisation/LocalisationFacade.h"
#include "engine/ui/screens/IScreenTweener.h"
#include "engine/ui/screens/ScreenFacade.h"
#include "platform/base/Text.h"
#include "platform/render/Screen.h"

namespace BrellowEngine {

namespace {

/// Empties the list first, so that a callback may add to it.
void RunPending(std::vector<Callback<>>& pending)
{
    for (const Callback<>& callback : std::exchange(pending, {}))
        Guarded(callback);
}

} // namespace

void ScreenBase::Describe(Type<ScreenBase>& type)
{
    type.Field("_uiScreenDepth", &ScreenBase::_uiScreenDepth);
    type.Field("_isManualShow", &ScreenBase::_isManualShow);
    type.Field("_canvas", &ScreenBase::_canvas);
    type.Field("_isLayer", &ScreenBase::_isLayer);
    type.Field("_isUseSecondaryRootCanvas", &ScreenBase::_isUseSecondaryRootCanvas);
    type.Field("_screenSafeRect", &ScreenBase::_screenSafeRect);
    type.Method("EndFlow", &ScreenBase::EndFlowFromContent);
}

void ScreenBase::Created()
{
    // A canvas assigned through the described field is kept, and its sorting order is not touched
    // here; one found on the object takes the screen's depth straight away.
    if (!_canvas) {
        _canvas = GetComponent<Canvas>();
        RefreshCanvasSortingOrder();
    }
    _panel = GetComponent<Group>();
}

void ScreenBase::Initialise()
{
    // The list is gathered once, inactive children included because the screen's object is itself
    // still inactive before its first show. A tweener added later takes no part in the
    // transitions.
    _tweeners = GetComponentsInChildren<IScreenTweener>(EInactive::INCLUDE);
    _initialised = true;
    for (const auto& text : GetComponentsInChildren<BrellowTextLocalize>(EInactive::INCLUDE))
        text->AssignTextFromKey();
    OnInitialise();
}

void ScreenBase::RegisterScreen()
{
    OnRegisterScreen();
    // Checked after the hook, because ScreenBaseT sets _instance inside OnRegisterScreen. A screen
    // derived directly from ScreenBase passes, as its IsItsClassInstance returns true.
    if (!IsItsClassInstance())
        throw std::logic_error(fmt::format(
            "{} ('{}') is registered without its _pInstance, so it can never be shown: its OnRegisterScreen must "
            "begin with its own base's, such as Overlay::OnRegisterScreen(), rather than ScreenBase's",
            TypeName(typeid(*this)), Name()));
}

// Showing and exiting

void ScreenBase::ShowScreen(Handle<ScreenFlow> screenFlow, bool /*isScreenTransition*/, Callback<> onComplete)
{
    if (!_initialised)
        Initialise();
    // Showing again in the same flow is allowed. A refused show leaves _screenFlow on the old
    // flow, which is how ScreenFacade::ShowPopupOverlay notices it, and onComplete is not run.
    if (_screenFlow && _screenFlow != screenFlow) {
        Log::Error("ShowScreen: '{}' already has a different screen flow set, ie already shown in a different flow!",
                   Name());
        return;
    }

    // The exit clears _screenFlow, while the second handle outlives it so that Navigate and
    // EndFlow still find their flow. The use number tells EndFlow whether that flow has been
    // reused since.
    _screenFlow = _screenFlowForNavigateEndFlow = screenFlow;
    _screenFlowUse = screenFlow ? screenFlow->UseNumber() : 0;
    // The first activation runs Created, so _canvas and _panel are looked up before OnShowScreen
    // needs them.
    Owner().SetActive(true);
    _isVisible = true;

    // Read before the hook and before _isShowing is set, so that a repeated show of a screen that
    // is already up skips the tween in and completes at once.
    const bool wasShowing = _isShowing;
    OnShowScreen();
    // A screen that finds nothing to show ends its flow from that hook.
    if (!_isVisible)
        return;
    _isShowing = true;
    // Queued before the tweeners begin, since without any of them OnScreenShowComplete runs the
    // list right below.
    if (onComplete)
        _onNextShowComplete.push_back(std::move(onComplete));

    if (!wasShowing && BeginTweeners(&IScreenTweener::_pIsAutoTweenIn, &IScreenTweener::BeginAutoTweenIn))
        _tweenType = ScreenTweenType::TweenIn;
    else
        OnScreenShowComplete();
}

void ScreenBase::OnShowScreen()
{
    _pOnShowScreen.Raise();
    if (_pUseSafeArea())
        RefeshScreenSafe();
}

void ScreenBase::OnScreenShowComplete()
{
    // Tweeners still moving are stopped first, so the callbacks and listeners meet the screen in
    // its final state.
    ForceEndTransitionWidgetsAutoTweenIn();
    RunPending(_onNextShowComplete);
    _pOnShowComplete.Raise();
}

void ScreenBase::CancelShowScreen()
{
    if (!_isVisible)
        return;
    // The waiting callbacks are dropped without being run, as the show they wait for will not
    // complete.
    _onNextShowComplete.clear();
    ExitScreen(false, true);
}

// With a flow and isScreenTransition, two jobs are opened on the transition manager. The exit job
// lasts until the screen is gone; the block job may end earlier, once no blocking tweener is
// moving.
void ScreenBase::ExitScreen(bool isScreenTransition, bool isForceExitImmediate)
{
    OnExitScreen();

    if (_screenFlow && isScreenTransition) {
        IScreenTransitionManager* transition = &_screenFlow->_pTransitionManager();
        transition->BeginExitScreenJob();
        transition->BeginBlockNextScreenJob();
        // The manager's pointer is stored in the callbacks because _screenFlow is already cleared
        // when they run. They are queued before the tweeners begin, as an immediate exit runs them
        // within this call.
        _onNextHardExitComplete.emplace_back(transition, &IScreenTransitionManager::EndExitScreenJob);
        _onNextSoftExitComplete.emplace_back(transition, &IScreenTransitionManager::EndBlockNextScreenJob);
    }

    if (!isForceExitImmediate && BeginTweeners(&IScreenTweener::_pIsAutoTweenOut, &IScreenTweener::BeginAutoTweenOut))
        _tweenType = ScreenTweenType::TweenOut;
    else
        OnScreenExitComplete();
}

void ScreenBase::OnExitScreen()
{
    _pOnExitScreen.Raise();
}

void ScreenBase::OnScreenExitComplete()
{
    ForceEndTransitionWidgetsAutoTweenOut();
    // All state is reset before the event and callbacks below, so that one of them may show this
    // screen again, even in another flow, without ShowScreen refusing it.
    _isVisible = _isShowing = _isManualShow = false;
    _screenFlow = {};
    _tweenType = ScreenTweenType::Idle;
    Owner().SetActive(false);

    _pOnExitComplete.Raise();
    RunPending(_onNextHardExitComplete);
    // Does nothing if Tick has already released the next screen during the tween out, because the
    // list is then empty.
    CheckScreenSoftExitComplete();
}

void ScreenBase::CheckScreenSoftExitComplete()
{
    // An empty list means that the release has happened already or that the exit was not a
    // transition in a flow; OnScreenSoftExitComplete is skipped in both cases.
    if (_onNextSoftExitComplete.empty())
        return;
    RunPending(_onNextSoftExitComplete);
    OnScreenSoftExitComplete();
}

// Tweeners

void ScreenBase::Tick()
{
    const TweenerCounts counts = CountActiveTweeners();
    // With one blocking and one other tweener moving, the counts are 2 and 1 and nothing happens.
    // When the blocking one stops they are 1 and 0, which releases the next screen; at 0 and 0 the
    // exit completes.
    if (_tweenType == ScreenTweenType::TweenOut) {
        if (counts.tweeningOut == 0)
            EndTweenOut();
        else if (counts.blocking == 0)
            CheckScreenSoftExitComplete();
    } else if (_tweenType == ScreenTweenType::TweenIn && counts.tweeningIn == 0) {
        EndTweenIn();
    }

    if (_pUseSafeArea())
        RefeshScreenSafe();
}

// The member pointers let one loop serve both directions: takesPart picks the tweeners and begin
// starts them. The result tells the caller whether there is anything to wait for.
bool ScreenBase::BeginTweeners(bool (IScreenTweener::*takesPart)() const, void (IScreenTweener::*begin)())
{
    bool hasBegunAny = false;
    for (const Handle<IScreenTweener>& tweener : _tweeners) {
        if (tweener && (*tweener.*takesPart)()) {
            (*tweener.*begin)();
            hasBegunAny = true;
        }
    }
    return hasBegunAny;
}

void ScreenBase::ForceEndTransitionWidgetsAutoTweenIn()
{
    for (const Handle<IScreenTweener>& tweener : _tweeners) {
        if (tweener && tweener->_pIsAutoTweenIn() && tweener->_pIsTweeningIn())
            tweener->ForceEndTween();
    }
}

void ScreenBase::ForceEndTransitionWidgetsAutoTweenOut()
{
    for (const Handle<IScreenTweener>& tweener : _tweeners) {
        if (tweener && tweener->_pIsAutoTweenOut() && tweener->_pIsTweeningOut())
            tweener->ForceEndTween();
    }
}

ScreenBase::TweenerCounts ScreenBase::CountActiveTweeners() const
{
    TweenerCounts counts;
    for (const Handle<IScreenTweener>& tweener : _tweeners) {
        if (!tweener)
            continue;
        if (_tweenType == ScreenTweenType::TweenIn && tweener->_pIsAutoTweenIn() && tweener->_pIsTweeningIn())
            ++counts.tweeningIn;
        if (_tweenType == ScreenTweenType::TweenOut && tweener->_pIsAutoTweenOut() && tweener->_pIsTweeningOut()) {
            ++counts.tweeningOut;
            // The bool adds 1 or 0, so blocking is at most tweeningOut.
            counts.blocking += tweener->_pIsAutoTweenOutBlocking();
        }
    }
    return counts;
}

bool ScreenBase::LeaveTweenState(ScreenTweenType expected)
{
    // Keeps a completion from running for a tween that is not the current one. The state goes to
    // Idle before the caller completes, so a callback that starts a new tween is not overwritten.
    if (_tweenType != expected) {
        Log::Error("[ScreenBase] End{} - Tween state = {}", EnumName(expected), EnumName(_tweenType));
        return false;
    }
    _tweenType = ScreenTweenType::Idle;
    return true;
}

void ScreenBase::EndTweenIn()
{
    if (LeaveTweenState(ScreenTweenType::TweenIn))
        OnScreenShowComplete();
}

void ScreenBase::EndTweenOut()
{
    if (LeaveTweenState(ScreenTweenType::TweenOut))
        OnScreenExitComplete();
}

// Navigation

bool ScreenBase::HasFlowFor(std::string_view operation) const
{
    if (!_screenFlowForNavigateEndFlow)
        Log::Error("{}: {}: Null _screenFlowForNavigateEndFlow", Name(), operation);
    return static_cast<bool>(_screenFlowForNavigateEndFlow);
}

void ScreenBase::Navigate(Handle<ScreenBase> nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                          Callback<> onComplete)
{
    if (HasFlowFor("Navigate"))
        _screenFlowForNavigateEndFlow->ShowScreen(nextScreen, doClearHistory, doAddCurrentScreenToHistory,
                                                  std::move(onComplete));
}

void ScreenBase::NavigateBack(Callback<> onComplete)
{
    if (HasFlowFor("NavigateBack"))
        _screenFlowForNavigateEndFlow->ShowPreviousScreen(std::move(onComplete));
}

void ScreenBase::EndFlow(Callback<> onComplete)
{
    if (!HasFlowFor("EndFlow"))
        return;
    // Flows are pooled. If the screen was shown under use number 3 and the flow now answers 4, it
    // is serving something else and must not be ended from here.
    if (_screenFlowForNavigateEndFlow->UseNumber() == _screenFlowUse)
        _screenFlowForNavigateEndFlow->End(std::move(onComplete));
    else
        onComplete();
}

void ScreenBase::ShowPopupOverlay(Handle<ScreenBase> popupOverlay, Callback<> onShowComplete,
                                  Callback<> onPopupOverlayEnd)
{
    Facades<ScreenFacade>::Instance()->ShowPopupOverlay(popupOverlay, std::move(onShowComplete),
                                                        std::move(onPopupOverlayEnd));
}

void ScreenBase::NotifyDeviceBackButtonPressed(bool& isHandled)
{
    ForEachLayer(true, [&](Handle<ScreenBase> screen) {
        // This screen is asked first, even when it is not showing, then its showing layers in the
        // order they were added. Once one sets isHandled the rest are skipped.
        if (!isHandled && (screen == this || screen->_isShowing))
            screen->OnDeviceBackButtonPressed(isHandled);
    });
}

// Layers

void ScreenBase::AddLayer(Handle<ScreenBase> layer)
{
    if (!layer)
        return;
    if (std::ranges::find(_layers, layer) == _layers.end())
        _layers.push_back(layer);
    // The layer joins this screen's flow without opening transition jobs. During the OnShowScreen
    // of a first show _isShowing is still false, so a layer added there is only listed at this
    // point.
    if (_isShowing && !layer->_isShowing)
        layer->ShowScreen(_screenFlow, false);
}

void ScreenBase::RemoveLayer(Handle<ScreenBase> layer)
{
    if (!layer || std::ranges::find(_layers, layer) == _layers.end())
        return;
    // The layer may still tween out after it has left the list, because its own Tick finishes the
    // exit.
    if (_isShowing && layer->_isShowing)
        layer->ExitScreen(false, false);
    std::erase(_layers, layer);
}

void ScreenBase::RemoveAllLayers()
{
    // RemoveLayer can erase from _layers here because ForEachLayer walks a copy. The clear
    // afterwards drops null handles, which the loop passes over.
    ForEachLayer(false, [this](Handle<ScreenBase> layer) { RemoveLayer(layer); });
    _layers.clear();
}

// Taking the list by value lets a caller pass this screen's own _pLayers(), which RemoveAllLayers
// would otherwise empty before the loop.
void ScreenBase::SetLayers(std::vector<Handle<ScreenBase>> layers)
{
    RemoveAllLayers();
    for (const Handle<ScreenBase>& layer : layers)
        AddLayer(layer);
}

void ScreenBase::ForEachLayer(bool includeSelf, const Action& action, const Predicate& layerMatch)
{
    if (!action)
        return;
    if (includeSelf)
        action(this);
    // Copied only now, since a screen may add its layers as it shows.
    for (const Handle<ScreenBase>& layer : std::vector(_layers)) {
        if (layer && (!layerMatch || layerMatch(layer)))
            action(layer);
    }
}

std::shared_ptr<JobCounter> ScreenBase::ForEachLayerAsync(bool includeSelf, const AsyncAction& asyncAction,
                                                          Callback<> onComplete, const Predicate& layerMatch)
{
    if (!asyncAction) {
        onComplete();
        return nullptr;
    }

    const auto jobs = std::make_shared<JobCounter>(std::move(onComplete));
    const auto beginJob = [&](Handle<ScreenBase> screen) {
        jobs->BeginJob();
        // Each done callback holds a share of the counter, which keeps it alive until the last
        // action has finished.
        asyncAction(screen, [jobs] { jobs->EndJob(); });
    };
    // This extra job keeps the count above zero while the loop runs. Two actions that finish at
    // once give 1, 2, 1, 2, 1 and then 0 at the closing EndJob; without it onComplete would run
    // after the first.
    jobs->BeginJob();
    ForEachLayer(includeSelf, beginJob, layerMatch);
    jobs->EndJob();
    return jobs->_pHasJobs() ? jobs : nullptr;
}

Handle<ScreenBase> ScreenBase::FindLayer(bool includeSelf, const Predicate& match)
{
    if (includeSelf && (!match || match(this)))
        return this;
    // Without a predicate the first entry of the list is the result.
    const auto found =
        std::ranges::find_if(_layers, [&](Handle<ScreenBase> layer) { return !match || (layer && match(layer)); });
    return found == _layers.end() ? nullptr : *found;
}

// Appearance

float ScreenBase::_pAlpha() const
{
    return _panel ? _panel->Alpha() : 1;
}

void ScreenBase::_pAlpha(float alpha)
{
    if (_panel)
        _panel->SetAlpha(alpha);
}

void ScreenBase::_pDepth(int depth)
{
    // An unchanged depth stops here, since the event makes ScreenFacade sort its screens again.
    if (depth == _uiScreenDepth)
        return;
    _uiScreenDepth = depth;
    RefreshCanvasSortingOrder();
    _pOnScreenDepthChanged.Raise(this);
}

void ScreenBase::RefreshCanvasSortingOrder()
{
    if (_canvas)
        _canvas->SetSortingOrder(_uiScreenDepth);
}

Rect ScreenBase::GetSafeArea()
{
    return Screen::SafeArea();
}

void ScreenBase::ApplySafeArea(const Rect& safeArea)
{
    if (!_screenSafeRect)
        return;
    _lastSafeArea = safeArea;
    // Anchors are fractions of the display: on 1000 by 2000, a safe area from (0, 100) to (1000,
    // 1900) gives (0, 0.05) and (1, 0.95).
    _screenSafeRect->SetAnchors(safeArea.Min() / Screen::Size(), safeArea.Max() / Screen::Size());
}

void ScreenBase::RefeshScreenSafe()
{
    // Tick calls this every time, so the anchors are set only when the area differs from the last
    // one applied, for instance after a rotation.
    if (const Rect safeArea = GetSafeArea(); safeArea != _lastSafeArea)
        ApplySafeArea(safeArea);
}

std::string ScreenBase::Localise(std::string_view key)
{
    const std::string text = LocalisationFacade::Instance()->GetString(key);
    return text.empty() ? std::string(key) : text;
}

Color ScreenBase::getColourFromArray(std::span<const Color> colours, float decimalProgress)
{
    if (colours.size() < 2) {
        Log::Error("ScreenBase: Must have at least 2 colours in order to use 'getColourFromArray'!");
        return Color::White;
    }
    // Three colours make three segments, the last leading back to the first. Progress 0.5 gives
    // place 1.5, halfway from colour 1 to colour 2; progress 0.9 gives 2.7, which is 0.7 of the
    // way from colour 2 to colour 0.
    const float place = Math::Clamp01(decimalProgress) * static_cast<float>(colours.size());
    const auto segment = static_cast<size_t>(place);
    if (segment >= colours.size())
        return Color::White;
    return Math::Lerp(colours[segment], colours[(segment + 1) % colours.size()], place - std::floor(place));
}

std::string ScreenBase::formatCamelCaseForDebug(std::string_view camelCase)
{
    std::string words;
    // Going by code point keeps multi-byte characters whole. A character equal to its upper case
    // gets a space before it, digits included: "mainMenu2" becomes "Main Menu 2" and "HUDPanel"
    // becomes "H U D Panel".
    for (const char32_t codePoint : Text::ToUtf32(camelCase)) {
        const std::string character = Text::ToUtf8(std::u32string_view(&codePoint, 1));
        const std::string upper = Text::ToUpper(character);
        if (words.empty())
            words = upper;
        else
            words += character == upper ? " " + character : character;
    }
    return words;
}

} // namespace BrellowEngine
