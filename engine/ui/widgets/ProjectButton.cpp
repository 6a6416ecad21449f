/*
 * Keeps a shared list of buttons and answers pointer events with scale tweens, sound and haptics.
 * Created lists a button and records its resting scale, and Destroyed takes it off; the lock
 * functions walk the list and note in _disabledButtons what they locked, for EnableAllButtons to
 * undo. All scale feedback goes through ResetScale, which clears the boxes' running tweens first,
 * and CheckPoseTween keeps other tweens off those boxes.
 */
#include "engine/ui/widgets/ProjectButton.h"

#include "engine/ui/sound/SoundFacade.h"
#include "engine/ui/tweens/UITweens.h"
#include "platform/animation/Tween.h"

namespace BrellowEngine {

namespace {

constexpr float FEEDBACK_SECONDS = 0.25f;
constexpr Vec3 PRESSED_SCALE{0.9f, 0.9f, 0.9f};
constexpr Vec3 CLICK_PUNCH{0.2f, 0.2f, 0.2f};

/// The content that asked for a tween, or else the code that started it.
std::string OriginOf(const std::source_location& where)
{
    // Set only while UITweenBase::Play runs. It is asked first because the call site would then be
    // a line in that component's class, which doesn't tell which object is meant.
    if (const Handle<UITweenBase> component = UITweenBase::_pStarting()) {
        const std::string written =
            component->WrittenAt().empty() ? "" : fmt::format(" (written in {})", component->WrittenAt());
        return fmt::format("The {} at '{}'{}", Ref::ToObject(*component).Type().name, component->Owner().Path(),
                           written);
    }
    return fmt::format("The code at {}:{} (in {})", where.file_name(), where.line(), where.function_name());
}

} // namespace

void ProjectButton::Describe(Type<ProjectButton>& type)
{
    type.Base<Button>();
    type.Field("_id", &ProjectButton::_id);
    type.Field("_onPointerDown", &ProjectButton::_onPointerDown);
    type.Field("_onPointerUp", &ProjectButton::_onPointerUp);
    type.Field("_blocksSceneInteractable", &ProjectButton::_blocksSceneInteractable);
    type.Field("_isLockable", &ProjectButton::_isLockable);
    type.Field("_doPunchScale", &ProjectButton::_doPunchScale);
    type.Field("_haptic", &ProjectButton::_haptic);
    type.Field("_sfxGroup", &ProjectButton::_sfxGroup);
    type.Field("_rectTransformOverride", &ProjectButton::_rectTransformOverride);
}

// The registry

void ProjectButton::AddButton(Handle<ProjectButton> button)
{
    button->_pInteractable(true);
    // Adding a button twice keeps one entry, though it is made interactable again each time.
    if (std::ranges::find(_allButtons, button) == _allButtons.end())
        _allButtons.push_back(button);
}

void ProjectButton::RemoveButton(Handle<ProjectButton> button)
{
    std::erase(_allButtons, button);
}

Handle<ProjectButton> ProjectButton::GetButtonById(std::string_view id)
{
    // Skips handles that have gone null. If two buttons share an id, the one listed first is
    // found.
    const auto found = std::ranges::find_if(_allButtons, [id](auto& button) { return button && button->_id == id; });
    return found == _allButtons.end() ? nullptr : *found;
}

Handle<ProjectButton> ProjectButton::DisableAllButtonsExcept(std::string_view id)
{
    const Handle<ProjectButton> button = GetButtonById(id);
    // An unknown id gives a null handle, and then every lockable button is locked.
    DisableAllButtonsExcept(button);
    return button;
}

void ProjectButton::DisableAllButtonsExcept(Handle<ProjectButton> enabledButton)
{
    if (_allButtons.empty())
        return;
    // Only the record is dropped here. With lockable A, B and C, sparing A records B and C;
    // sparing B next enables B and records A and C.
    _disabledButtons.clear();
    if (enabledButton)
        enabledButton->_pInteractable(true);
    // Walks a copy, because _pInteractable raises an event whose listeners may add or remove
    // buttons, and that would invalidate the iteration.
    for (const Handle<ProjectButton>& button : std::vector(_allButtons)) {
        if (button && button != enabledButton && button->_isLockable) {
            button->_pInteractable(false);
            _disabledButtons.push_back(button);
        }
    }
}

void ProjectButton::EnableAllButtons()
{
    // The record is emptied before any listener runs, so a lock made by one of them starts a fresh
    // record that this loop doesn't touch.
    for (const Handle<ProjectButton>& button : std::exchange(_disabledButtons, {})) {
        if (button)
            button->_pInteractable(true);
    }
}

// One button

void ProjectButton::Created()
{
    Button::Created();
    AddButton(this);
    _rectTransform = &GetBox();
    // Read once and used for both boxes: ResetScale gives the second box this scale too, whatever
    // its own was.
    _rectLocalScale = Owner().LocalScale();
}

void ProjectButton::Enabled()
{
    Button::Enabled();
    ResetScale();
}

void ProjectButton::Disabled()
{
    Button::Disabled();
    ResetScale();
}

void ProjectButton::Destroyed()
{
    Button::Destroyed();
    Tween::KillAll(_rectTransform);
    Tween::KillAll(_rectTransformOverride);
    RemoveButton(this);
}

void ProjectButton::CheckPoseTween(const SceneObject& target, const std::source_location& where)
{
    if (_isGivingFeedback)
        return;
    // The second box may sit on an object that has no ProjectButton, so it can only be found by
    // searching the registered buttons for one that names it.
    const auto stops = [&](const Handle<ProjectButton>& button) {
        return button && button->_rectTransformOverride && &button->_rectTransformOverride->Owner() == &target;
    };
    if (target.GetComponent<ProjectButton>())
        throw std::logic_error(fmt::format("{} tweens the box of the button at '{}', which stops every tween of its "
                                           "box whenever it is switched on or off: tween a box that holds the button "
                                           "instead",
                                           OriginOf(where), target.Path()));
    if (const auto button = std::ranges::find_if(_allButtons, stops); button != _allButtons.end())
        throw std::logic_error(fmt::format("{} tweens '{}', the second box of the button at '{}', which stops every "
                                           "tween of that box whenever it is switched on or off: tween a box that "
                                           "holds it instead",
                                           OriginOf(where), target.Path(), (*button)->Owner().Path()));
}

Vec3 ProjectButton::_pPosition() const
{
    return Owner().ToWorldPoint(Vec3(GetBox().LocalRect().Center(), 0));
}

void ProjectButton::_pInteractable(bool interactable)
{
    SetInteractable(interactable);
    _OnInteractableChanged.Raise(interactable);
}

void ProjectButton::ResetScale(void (*animate)(Handle<SceneObject>)) const
{
    for (const Handle<Box>& box : {_rectTransform, _rectTransformOverride}) {
        if (!box)
            continue;
        // Killed before the scale is set, or a running tween would overwrite it at its next step.
        Tween::KillAll(box);
        box->Owner().SetLocalScale(_rectLocalScale);
        if (!animate)
            continue;
        // Raised just around the start of the tween, when the check runs; without it
        // CheckPoseTween would refuse the button's own feedback.
        _isGivingFeedback = true;
        animate(&box->Owner());
        _isGivingFeedback = false;
    }
}

void ProjectButton::OnPointerDown(const PointerEvent& event)
{
    if (!IsInteractable())
        return;
    if (_doPunchScale)
        ResetScale([](Handle<SceneObject> box) { Tween::Scale(box, PRESSED_SCALE, FEEDBACK_SECONDS); });
    Button::OnPointerDown(event);
    _onPointerDown.Raise();
}

void ProjectButton::OnPointerUp(const PointerEvent& event)
{
    // A button that is locked under the finger must not stay pressed.
    const bool wasPressed = IsPressed();
    Button::OnPointerUp(event);
    if (!IsInteractable()) {
        if (wasPressed && _doPunchScale)
            ResetScale();
        return;
    }
    if (_doPunchScale)
        ResetScale([](Handle<SceneObject> box) { Tween::Scale(box, Math::One, FEEDBACK_SECONDS); });
    _onPointerUp.Raise();
}

void ProjectButton::OnPointerClick(const PointerEvent& event)
{
    // A click on a locked button gives no sound, punch or pulse, and leaves _currentButton as it
    // was.
    if (!IsInteractable())
        return;
    Button::OnPointerClick(event);
    if (!_sfxGroup.empty() && SoundFacade::_pExists())
        SoundFacade::_pInstance()->PlayOneShotSFX(_sfxGroup);
    if (_doPunchScale)
        ResetScale([](Handle<SceneObject> box) { Tween::PunchScale(box, CLICK_PUNCH, FEEDBACK_SECONDS); });
    if (_haptic)
        doSelectionHaptic();
    // Set last, so during the base click handling above _pCurrentButton() still gives the button
    // clicked before.
    _currentButton = this;
}

} // namespace BrellowEngine
