#pragma once

#include "engine/lifecycle/time/ITimedEvent.h"
#include "game/Prelude.h"
#include "platform/base/Curve.h"
#include "platform/base/Geometry.h"
#include "platform/ui/ScreenRoom.h"

namespace Platform {
class Box;
class Button;
class Camera;
class Group;
class Label;
class ParticleSystem;
class Slider;
} // namespace Platform

namespace BrellowEngine {
class ProjectButton;
}

namespace Velmor {

class Area;
class IInteractable;

/// The sign over an area that is being built. The time runs on while the app is closed; when it is up, the sign's
/// build button opens the area, and the sign removes itself.
class ConstructionManager : public Component, public ITimedEvent {
public:
    enum class EState { WAITING, BUILDING, READY, BUILT, COMPLETE };

    static void Describe(Type<ConstructionManager>& type);

    void StartConstruction() { SwitchState(EState::BUILDING); }
    void SwitchState(EState state);
    void OnConstructionFinish();
    void Load();
    void Save();

    // The sign's buttons.
    void OnAdBtn();
    void OnNoAdsBtn();
    void OnFinishBtn();
    void OnBuildBtn();

    /// Takes the view to the site, where the sign shows whole and clear of the HUD.
    void BringIntoView();

    std::string _pTimedEventId() const override;
    EState _pState() const { return _state; }
    Handle<ProjectButton> _pBuildBtn() const { return _buildBtn; }

    Event<EState> _OnStateChanged;

private:
    enum class ESpeedUp { NONE, VIDEO, FREE };

    void Created() override;
    void Tick() override;
    void Destroyed() override;

    void SetUp();
    void WriteButtonTexts();
    EState StateToResume() const;
    bool HasAreaData() const;

    void EnterBuilding();
    void EnterReady();
    void EnterBuilt();
    void ShowSign(bool isReady);
    void PopPanel();

    void UpdateTime();
    void UpdateButtons();
    void ShowSpeedUp(ESpeedUp offer);
    void FaceCamera();
    /// Slides the sign of a site near the edge of the view inwards, until the whole of it shows, and off the HUD.
    void KeepOnScreen();
    /// The face of the sign that shows in this state.
    Handle<Box> ShownBox() const;
    /// What a sign moved out from under the HUD keeps off where it can: the middles of the other sites on the screen,
    /// where a finger taps them, and the signs of the other sites.
    std::span<const Rect> OthersOnScreen(const Camera& camera);
    /// Plants the post from the sign, moved by that many pixels from where it covered that rect, down to its place.
    void PlantPost(Vec2 shift, const Rect& sign, Box& shown);
    void OnVideoEnded(bool isRewarded);
    void SpeedUp();

    void OnInteractableBegin(Handle<IInteractable> interactable);
    void OnInteractableEnd();
    void SetSignVisible(bool isVisible, float fadeSeconds);

    Handle<SceneObject> _uiCanvas;
    Handle<Group> _canvasGroup;
    Handle<Label> _timeText;
    Handle<Slider> _progressBar;
    Handle<Button> _adBtn;
    Handle<Button> _noAdsBtn;
    Handle<Button> _finishBtn;
    Handle<Label> _adBtnText;
    Handle<Label> _noAdsBtnText;
    Handle<Label> _finishBtnText;
    Handle<SceneObject> _construction;
    Handle<SceneObject> _ready;
    /// Part of the area's locked look, shown once the work has begun.
    Handle<SceneObject> _scaffolding;
    Handle<ProjectButton> _buildBtn;
    Handle<SceneObject> _adsNotReady;
    Handle<SceneObject> _panel;
    Handle<ParticleSystem> _readyPfx;
    /// The sign's scale, by the camera's height.
    Curve _scaleCurve = Curve::Constant(1);

    Handle<SceneObject> _cameraTrans;
    Vec3 _canvasScale{1, 1, 1};
    /// Where the sign stands over the site, before it is slid into the screen.
    Vec3 _signPlace;
    Handle<Area> _area;
    /// How far the sign stands aside of the HUD, in pixels, kept so that it stays there while it can.
    Vec2 _aside{0};
    /// The park's areas, and what this sign keeps off in this frame; kept so that a frame asks for no memory.
    std::vector<Handle<Area>> _otherAreas;
    std::vector<Rect> _others;
    /// Finds the sign a place off the HUD, with the lists of places that it weighs kept for the next frame.
    ScreenRoom _room;
    EState _state = EState::WAITING;
    bool _hasLoaded = false;
    bool _isWatchingAd = false;
    double _gemCost = 0;
};

} // namespace Velmor
