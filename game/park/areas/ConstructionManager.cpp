/*
 * Runs the construction of an area from waiting to complete, with a timed event as its clock and a
 * sign in the world as its face. SetUp loads the saved state, registers the event and then enters
 * the state to resume; after that, the buttons and the end of the event move things on through
 * SwitchState. While the sign is up, Tick refreshes it, turns it to the camera, slides it into
 * view and plants a post back to its site. Cutscenes and interactions elsewhere hide it through
 * the canvas group, which leaves the state alone.
 */
#include "game/park/areas/ConstructionManager.h"

#include "engine/lifecycle/time/TimedEventController.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/Cutscene.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/services/ads/ProjectAdFacade.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/world/FloatingItem.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Box.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Velmor {
namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[ConstructionManager] ";
constexpr const char* STATE_KEY_SUFFIX = "_S";
constexpr float POP_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float INTERSTITIAL_DELAY = 1;
constexpr auto AD_PLACEMENT = EAdPlacementIDs::AREA_CONSTRUCTION;

/// Quick enough that the player sees where the view goes and can tap the sign within a second.
constexpr float VIEW_TRAVEL_SECONDS = 0.5f;

/// The middle of a site, where a finger taps it, spans this share of its ground each way from its centre.
constexpr float SITE_MIDDLE_SHARE = 0.3f;

/// Past this share of the screen's shorter side from an edge, a sign is slid back in.
constexpr float SCREEN_MARGIN = 0.02f;

bool IsCameraBeingMoved()
{
    return CameraController::_pIsDragging() || CameraController::_pIsZooming();
}

/// The tutorial builds these, and is not to be interrupted.
bool IsFreeOfInterstitials(const std::string& areaId)
{
    return areaId == "ROCKPOOL" || areaId == GlobalDefines::STAR_SHOW_AREA_ID;
}

void Show(Handle<SceneObject> object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

void Show(Handle<Button> button, bool isShown)
{
    if (button)
        button->Owner().SetActive(isShown);
}

void Write(Handle<Label> label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

// The full scale is passed in, since the object's own may be zero or halfway through a tween.
// Earlier tweens are killed first, or they would go on writing the scale against this one.
void PopIn(Handle<SceneObject> object, Vec3 fullScale)
{
    Tween::KillAll(object);
    object->SetLocalScale(Math::Zero);
    Tween::Scale(object, fullScale, POP_SECONDS).Ease(EEase::OUT_BOUNCE);
}

} // namespace

void ConstructionManager::Describe(Type<ConstructionManager>& type)
{
    type.Field("_uiCanvas", &ConstructionManager::_uiCanvas);
    type.Field("_canvasGroup", &ConstructionManager::_canvasGroup);
    type.Field("_timeText", &ConstructionManager::_timeText);
    type.Field("_progressBar", &ConstructionManager::_progressBar);
    type.Field("_adBtn", &ConstructionManager::_adBtn);
    type.Field("_noAdsBtn", &ConstructionManager::_noAdsBtn);
    type.Field("_finishBtn", &ConstructionManager::_finishBtn);
    type.Field("_adBtnText", &ConstructionManager::_adBtnText);
    type.Field("_noAdsBtnText", &ConstructionManager::_noAdsBtnText);
    type.Field("_finishBtnText", &ConstructionManager::_finishBtnText);
    type.Field("_construction", &ConstructionManager::_construction);
    type.Field("_scaffolding", &ConstructionManager::_scaffolding);
    type.Field("_ready", &ConstructionManager::_ready);
    type.Field("_buildBtn", &ConstructionManager::_buildBtn);
    type.Field("_adsNotReady", &ConstructionManager::_adsNotReady);
    type.Field("_panel", &ConstructionManager::_panel);
    type.Field("_readyPfx", &ConstructionManager::_readyPfx);
    type.Field("_scaleCurve", &ConstructionManager::_scaleCurve);
    type.Method("OnAdBtn", &ConstructionManager::OnAdBtn);
    type.Method("OnNoAdsBtn", &ConstructionManager::OnNoAdsBtn);
    type.Method("OnFinishBtn", &ConstructionManager::OnFinishBtn);
    type.Method("OnBuildBtn", &ConstructionManager::OnBuildBtn);
}

void ConstructionManager::Created()
{
    // Taken before anything animates or slides the canvas: EnterBuilding pops the sign up to this
    // scale, and KeepOnScreen starts from this place.
    if (_uiCanvas) {
        _canvasScale = _uiCanvas->LocalScale();
        _signPlace = _uiCanvas->LocalPosition();
    }
    Show(_uiCanvas, false);

    _area = GetComponentInParents<Area>();
    if (!_area)
        return;
    // The area may be initialised before or after this component is created, so the set-up runs
    // now or waits for the event.
    if (_area->_pIsInitialised())
        SetUp();
    else
        _area->_OnInitialised.Add(this, &ConstructionManager::SetUp);
}

void ConstructionManager::SetUp()
{
    _area->_OnInitialised.Remove(this, &ConstructionManager::SetUp);
    if (HasAreaData()) {
        _gemCost = _area->_pRuntimeData()->_pFinishGemCost();
        WriteButtonTexts();
    }

    InteractionManager::_OnInteractableBegin.Add(this, &ConstructionManager::OnInteractableBegin);
    InteractionManager::_OnInteractableEnd.Add(this, &ConstructionManager::OnInteractableEnd);
    Cutscene::_OnAnyCutsceneBegin.Add(this, [this] { SetSignVisible(false, 0); });
    Cutscene::_OnAnyCutsceneFinish.Add(this, [this] { SetSignVisible(true, 0); });
    SaveDataFacade::_pOnSave.Add(this, &ConstructionManager::Save);

    // The state must be loaded before the finish callback is registered: OnConstructionFinish
    // judges by _state, and with WAITING still in it would switch to READY whatever had been
    // saved.
    Load();
    RegisterTimedEvent(this, {this, &ConstructionManager::OnConstructionFinish});
    SwitchState(StateToResume());
}

void ConstructionManager::WriteButtonTexts()
{
    const TimeSpan boost = TimeSpan::FromSeconds(_area->_pRuntimeData()->_pAdTimeBoost());
    const std::string speedUp = "-" + TimedEventController::TimeSpanFormattedString(boost);
    Write(_adBtnText, speedUp);
    Write(_noAdsBtnText, speedUp);
    Write(_finishBtnText, GlobalDefines::DoubleToFormattedString(_gemCost));
}

// Turns the saved state into one that fits the present. A saved BUILDING whose event is no longer
// active becomes READY, and a saved BUILT or COMPLETE whose area is still locked goes back to
// READY, so that the player can press the build button again.
ConstructionManager::EState ConstructionManager::StateToResume() const
{
    switch (_state) {
    case EState::BUILDING: return TimedEventController::IsEventActive(this) ? EState::BUILDING : EState::READY;
    case EState::READY: return EState::READY;
    // The area has been paid for, even if its level did not survive.
    case EState::BUILT:
    case EState::COMPLETE: return _area->_pIsUnlocked() ? EState::COMPLETE : EState::READY;
    default: return EState::WAITING;
    }
}

void ConstructionManager::Destroyed()
{
    if (!_hasLoaded || !_area)
        return;
    UnRegisterTimedEvent(this);
    Save();
}

void ConstructionManager::Load()
{
    _state = static_cast<EState>(SaveDataFacade::GetInt(_pTimedEventId() + STATE_KEY_SUFFIX));
    _hasLoaded = true;
}

void ConstructionManager::Save()
{
    // Before Load has run, _state holds its default, and writing that would wipe the saved
    // progress.
    if (_hasLoaded)
        SaveDataFacade::SetInt(_pTimedEventId() + STATE_KEY_SUFFIX, static_cast<int>(_state));
}

std::string ConstructionManager::_pTimedEventId() const
{
    // The ID may be asked for before Created has found the area, so the parents are searched then,
    // inactive ones included. An area "ROCKPOOL" gives the event ID "ROCKPOOL_CM" and the save key
    // "ROCKPOOL_CM_S".
    const Handle<Area> area = _area ? _area : GetComponentInParents<Area>(EInactive::INCLUDE);
    return area->_pId() + "_CM";
}

bool ConstructionManager::HasAreaData() const
{
    return _area && _area->_pRuntimeData();
}

void ConstructionManager::OnConstructionFinish()
{
    // An event that ends after the area has been bought must not bring the sign back.
    if (_state != EState::BUILT && _state != EState::COMPLETE)
        SwitchState(EState::READY);
}

void ConstructionManager::SwitchState(EState state)
{
    _state = state;
    switch (state) {
    case EState::WAITING: break;
    case EState::BUILDING:
        if (!HasAreaData())
            return;
        EnterBuilding();
        break;
    case EState::READY: EnterReady(); break;
    case EState::BUILT: EnterBuilt(); break;
    case EState::COMPLETE:
        Tween::KillAll(_panel);
        Destroy(&Owner());
        break;
    }
    _OnStateChanged.Raise(_state);
}

void ConstructionManager::EnterBuilding()
{
    ShowSign(false);
    if (_uiCanvas)
        PopIn(_uiCanvas, _canvasScale);
    // When a saved construction is resumed, its event is still running; starting it again would
    // cost the player the time already waited.
    if (!TimedEventController::IsEventActive(this))
        StartTimedEvent(this, _area->GetConstructionTime());
    PopPanel();
}

void ConstructionManager::EnterReady()
{
    Log::Info("{} OnConstructionFinish", DEBUG_LOG_PREFIX);
    ShowSign(true);
    if (_readyPfx)
        _readyPfx->Play();
    PopPanel();
}

// BUILT is only passed through: the area is purchased, an interstitial may be requested, and the
// switch to COMPLETE comes last because it destroys the sign's object.
void ConstructionManager::EnterBuilt()
{
    _area->Purchase();
    PopPanel();
    if (!IsFreeOfInterstitials(_area->_pId()))
        GameController::TriggerInterstial(INTERSTITIAL_DELAY);
    SwitchState(EState::COMPLETE);
}

void ConstructionManager::ShowSign(bool isReady)
{
    Show(_uiCanvas, true);
    Show(_construction, !isReady);
    Show(_ready, isReady);
    Show(_scaffolding, true);
}

void ConstructionManager::PopPanel()
{
    if (_panel)
        PopIn(_panel, Math::One);
}

void ConstructionManager::Tick()
{
    // This check also covers FaceCamera and KeepOnScreen, which use the canvas without one of
    // their own.
    if (!_uiCanvas)
        return;
    if (_state == EState::BUILDING) {
        UpdateTime();
        UpdateButtons();
    }
    if (_state == EState::BUILDING || _state == EState::READY)
        FaceCamera();
}

void ConstructionManager::UpdateTime()
{
    if (!TimedEventController::IsEventActive(this))
        return;
    Write(_timeText, TimedEventController::GetRemainingTimeFormatted(this));
    const double remaining = TimedEventController::GetRemaingEventTime(this).TotalSeconds();
    // With 75 of 300 seconds left the bar stands at 1 - 0.25 = 0.75. A speed-up of 60 seconds
    // leaves 15 and makes it jump to 0.95.
    if (_progressBar)
        _progressBar->SetValue(static_cast<float>(1 - remaining / _area->GetConstructionTime()));
}

void ConstructionManager::UpdateButtons()
{
    const bool isFtueActive = FtueController::_pIsFtueActive();
    const bool canAffordWithGems = _gemCost <= CurrencyController::_pGems();
    if (_finishBtn)
        _finishBtn->SetInteractable(!isFtueActive && canAffordWithGems);
    // During the tutorial neither kind of speed-up is offered, and the finish button has been
    // disabled above whatever the gems.
    if (isFtueActive)
        return ShowSpeedUp(ESpeedUp::NONE);

    if (_finishBtnText)
        _finishBtnText->SetColor(canAffordWithGems ? Color::White : Color::Red);
    // Removed ads come first, even while a video is on. Otherwise a running video leaves the
    // buttons as they are, whatever happens to the placement meanwhile.
    if (ProjectAdFacade::IsAdsRemoved())
        ShowSpeedUp(ESpeedUp::FREE);
    else if (!_isWatchingAd)
        ShowSpeedUp(ProjectAdFacade::IsPlacementReady(AD_PLACEMENT) ? ESpeedUp::VIDEO : ESpeedUp::NONE);
}

void ConstructionManager::ShowSpeedUp(ESpeedUp offer)
{
    Show(_adsNotReady, offer == ESpeedUp::NONE);
    Show(_adBtn, offer == ESpeedUp::VIDEO);
    Show(_noAdsBtn, offer == ESpeedUp::FREE);
    if (_adBtn)
        _adBtn->SetInteractable(offer == ESpeedUp::VIDEO);
}

void ConstructionManager::FaceCamera()
{
    if (!_cameraTrans && Camera::Main())
        _cameraTrans = &Camera::Main()->Owner();
    if (!_cameraTrans)
        return;
    // Rotation and scale are set before KeepOnScreen, which measures the sign's rect on the screen
    // and would otherwise work with the last frame's size.
    _uiCanvas->SetRotation(_cameraTrans->Rotation());
    Owner().SetLocalScale(Vec3(_scaleCurve.Evaluate(_cameraTrans->Position().y)));
    KeepOnScreen();
}

void ConstructionManager::KeepOnScreen()
{
    // Each frame starts again from the place over the site. Without this, the shifts of successive
    // frames would add up and the sign would drift away.
    _uiCanvas->SetLocalPosition(_signPlace);
    const Handle<Camera> camera = _cameraTrans->GetComponent<Camera>();
    const Handle<Box> box = ShownBox();
    if (!camera || !box)
        return;

    const Rect sign = box->ScreenRect();
    const Vec2 screen = camera->PixelSize();
    // On a screen of 1080 by 1920 pixels the margin is 0.02 * 1080 = 21.6 pixels.
    const float margin = SCREEN_MARGIN * std::min(screen.x, screen.y);
    Vec2 shift(ScreenRoom::Inwards(sign.x, sign.width, screen.x, margin),
               ScreenRoom::Inwards(sign.y, sign.height, screen.y, margin));
    // A sign under the HUD moves as far as it must to be tapped, keeping off the other sites and their signs where it
    // can. Only where the screen has no room for it does it stay over its site, without a post, and fade out of the
    // HUD's way. That is while its site shows, where it can lead: the sign of a site off the screen stays at the edge,
    // and gives way to the HUD.
    const Rect slid = Rect::FromMinMax(sign.Min() + shift, sign.Max() + shift);
    // The middle of the sign's edge at its lowest y, before any slide, stands for the site when
    // deciding whether that is on the screen.
    const Vec2 foot(sign.Center().x, sign.y);
    const bool isSiteShown = Rect::FromMinMax({}, screen).Contains(foot);
    const std::span<const Rect> hud = FloatingItem::HudRects();
    // The other sites are projected only in the last case, when the slid sign still meets the HUD,
    // which spares that work in the remaining frames.
    _aside = !isSiteShown || ScreenRoom::IsClearOf(hud, slid, margin)
                 ? Vec2(0)
                 : _room.ClearOfHud(slid, screen, margin, hud, OthersOnScreen(*camera), _aside).value_or(Vec2(0));
    shift += _aside;
    const Vec3 place = _uiCanvas->Position();
    const float depth = glm::dot(place - _cameraTrans->Position(), _cameraTrans->Forward());
    // At or behind the near plane the sign's rect on the screen means nothing, so the sign is left
    // where it stands.
    if (depth <= camera->nearClip)
        shift = Vec2(0);
    // Runs before the early return, so that a shift of zero hides a post that an earlier frame has
    // shown.
    PlantPost(shift, sign, *box);
    if (shift == Vec2(0))
        return;
    // Turns pixels into world units at the sign's depth: 50 pixels at 100 pixels per unit are 0.5
    // units. Moving along the camera's right and up axes keeps that depth, and with it the sign's
    // size on the screen.
    const Vec2 units = shift / camera->PixelsPerUnitAt(depth);
    _uiCanvas->SetPosition(place + _cameraTrans->Right() * units.x + _cameraTrans->Up() * units.y);
}

Handle<Box> ConstructionManager::ShownBox() const
{
    // In READY the build button is what gets measured, so that is the part kept in view and clear
    // of the HUD.
    const Handle<SceneObject> shown = _state == EState::READY && _buildBtn ? &_buildBtn->Owner() : _construction.Get();
    return shown ? shown->GetComponent<Box>() : nullptr;
}

// The span looks into _others and holds until the next call, which refills that list.
std::span<const Rect> ConstructionManager::OthersOnScreen(const Camera& camera)
{
    // The list of areas is fetched once and then kept; it is asked for again only while it is
    // empty.
    if (_otherAreas.empty())
        _otherAreas = ParkManager::GetAllAreas();
    _others.clear();
    const Rect screen = Rect::FromMinMax({}, camera.PixelSize());
    for (const Handle<Area>& area : _otherAreas) {
        if (!area || area == _area)
            continue;
        // The middle of a site, where a finger taps it.
        if (const Handle<Collider> collider = area->GetComponent<Collider>()) {
            const Bounds bounds = collider->WorldBounds();
            Vec2 low(Math::Infinity), high(-Math::Infinity);
            // Projects four corners at the height of the centre and takes the rect around them,
            // since a turned camera shows the ground askew. A ground of 10 by 10 reaches 3 units
            // each way, so its middle is 6 by 6.
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                const Vec3 at = bounds.center + bounds.size * Vec3(corner.x, 0, corner.y) * SITE_MIDDLE_SHARE;
                const Vec2 point(camera.WorldToScreen(at));
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
            if (const Rect middle = Rect::FromMinMax(low, high); middle.Overlaps(screen))
                _others.push_back(middle);
        }
        const Handle<ConstructionManager> site = area->_pConstructionManager();
        const Handle<Box> sign =
            site && (site->_state == EState::BUILDING || site->_state == EState::READY) ? site->ShownBox() : nullptr;
        if (sign && sign->Owner().IsActiveInHierarchy())
            _others.push_back(sign->ScreenRect());
    }
    return _others;
}

void ConstructionManager::PlantPost(Vec2 shift, const Rect& sign, Box& shown)
{
    // Each face has its own, which fades with it.
    const Handle<SceneObject> face = _state == EState::READY ? _ready : _construction;
    const Handle<SceneObject> post = face ? face->Find("Post") : nullptr;
    const Handle<Box> postBox = post ? post->GetComponent<Box>() : nullptr;
    if (!postBox)
        return;
    // The sign faces the camera, so its own units are pixels at one scale.
    const float width = shown.LocalRect().width;
    // A sign 200 pixels wide on the screen and 4 units wide in itself has 50 pixels per unit.
    // Moved up by 100 pixels, it needs a post that reaches 2 units down.
    const float pixelsPerUnit = width > 0 ? sign.width / width : 0;
    const Vec2 down = pixelsPerUnit > 0 ? -shift / pixelsPerUnit : Vec2(0);
    const float length = Math::Length(down);
    // A sign that stands over its site needs none.
    const bool isAside = length > postBox->LocalRect().width;
    Show(post, isAside);
    if (!isAside)
        return;
    postBox->SetAnchoredPosition(down);
    postBox->SetSize(1, length);
    // Turns the post's up axis from its foot back towards the sign. For a sign moved straight up,
    // down is (0, -2) and the angle 0; for one moved straight left, down is (2, 0) and the angle
    // 90 degrees.
    post->SetLocalRotation(Math::Euler(0, 0, glm::degrees(std::atan2(down.x, -down.y))));
}

void ConstructionManager::OnNoAdsBtn()
{
    // A press that comes while the camera is being dragged or zoomed belongs to that gesture and
    // is ignored.
    if (IsCameraBeingMoved() || !HasAreaData())
        return;
    InteractionManager::DelayInteraction();
    SpeedUp();
}

void ConstructionManager::OnAdBtn()
{
    if (IsCameraBeingMoved() || !HasAreaData())
        return;
    // Ads may have been removed since the buttons were last updated, and then the boost comes
    // without a video.
    if (ProjectAdFacade::IsAdsRemoved())
        return SpeedUp();
    if (_isWatchingAd)
        return;

    // Set before the video is requested, so that a callback from within the call can clear it for
    // good. If the video fails to show, it is cleared here, or the button would stay dead.
    _isWatchingAd = true;
    InteractionManager::DelayInteraction();
    if (!ProjectAdFacade::ShowRewardVideo(AD_PLACEMENT, {this, &ConstructionManager::OnVideoEnded})) {
        Log::Error("{} OnAdBtn: Failed to show ad", DEBUG_LOG_PREFIX);
        _isWatchingAd = false;
    }
}

void ConstructionManager::OnVideoEnded(bool isRewarded)
{
    if (isRewarded)
        SpeedUp();
    _isWatchingAd = false;
}

void ConstructionManager::SpeedUp()
{
    // Reads the area's data without a check, because both speed-up buttons have checked for it
    // before they lead here.
    TimedEventController::DeductFromEventTime(this, _area->_pRuntimeData()->_pAdTimeBoost());
}

void ConstructionManager::OnFinishBtn()
{
    // The gems are compared again at the press, as the button's look dates from the last Tick.
    if (_state != EState::BUILDING || IsCameraBeingMoved() || _gemCost > CurrencyController::_pGems())
        return;
    InteractionManager::DelayInteraction();
    CurrencyController::DeductGems(_gemCost);
    TimedEventController::ForceEventFinished(this);
    // Forcing the event to finish may already have reached OnConstructionFinish. Entering READY a
    // second time would replay the particles and the pop-in.
    if (_state != EState::READY)
        SwitchState(EState::READY);
}

void ConstructionManager::OnBuildBtn()
{
    // Leaving READY is what keeps a second press from purchasing the area again.
    if (_state != EState::READY)
        return;
    InteractionManager::DelayInteraction();
    SwitchState(EState::BUILT);
}

void ConstructionManager::BringIntoView()
{
    if (CameraController::_pExists() && _area)
        CameraController::_pInstance()->TweenToArea(_area->_pId(), VIEW_TRAVEL_SECONDS);
}

void ConstructionManager::OnInteractableBegin(Handle<IInteractable> interactable)
{
    if (interactable != _area)
        SetSignVisible(false, FADE_SECONDS);
}

void ConstructionManager::OnInteractableEnd()
{
    // The interactable flag doubles as the mark of a hidden sign. An interaction with this sign's
    // own area never hid it, so no fade starts when that ends.
    if (_canvasGroup && !_canvasGroup->IsInteractable())
        SetSignVisible(true, FADE_SECONDS);
}

void ConstructionManager::SetSignVisible(bool isVisible, float fadeSeconds)
{
    if (!_canvasGroup)
        return;
    // Input is switched at once while the alpha may take its time, so a sign that is fading out
    // takes no more taps.
    _canvasGroup->SetInteractable(isVisible);
    _canvasGroup->SetBlocksPointer(isVisible);

    // A tap on a visitor begins and ends within one frame, and the later fade must win.
    Tween::KillAll(_canvasGroup);
    if (fadeSeconds > 0)
        Tween::Fade(_canvasGroup, isVisible ? 1 : 0, fadeSeconds).Ease(EEase::IN_OUT_QUAD);
    else
        _canvasGroup->SetAlpha(isVisible ? 1 : 0);
}

} // namespace Velmor
