#pragma once

#include "engine/core/Prelude.h"
#include "platform/ui/Button.h"

#include <source_location>

namespace BrellowEngine {

/// The game's button: it squashes, clicks and pulses, and is listed in a registry through which the tutorial locks
/// the UI down to one button. A button joins when its object is first active, and is then always interactable.
class ProjectButton : public Button {
public:
    static void Describe(Type<ProjectButton>& type);

    static void AddButton(Handle<ProjectButton> button);
    static void RemoveButton(Handle<ProjectButton> button);
    static Handle<ProjectButton> GetButtonById(std::string_view id);

    /// A lock replaces the one before it, and does not reach buttons that join later.
    static Handle<ProjectButton> DisableAllButtonsExcept(std::string_view id);
    static void DisableAllButtonsExcept(Handle<ProjectButton> enabledButton);
    static void DisableAllButtons() { DisableAllButtonsExcept(Handle<ProjectButton>()); }
    /// Makes every locked button interactable, whatever it was before.
    static void EnableAllButtons();
    static bool IsButtonDisabled(Handle<ProjectButton> button)
    {
        return std::ranges::count(_disabledButtons, button) > 0;
    }

    /// The one clicked last.
    static Handle<ProjectButton> _pCurrentButton() { return _currentButton; }
    static void _pCurrentButton(Handle<ProjectButton> button) { _currentButton = button; }

    bool _pInteractable() const { return IsInteractable(); }
    /// Raises `_OnInteractableChanged` even when nothing changes.
    void _pInteractable(bool interactable);
    /// Of its middle, wherever its pivot is.
    Vec3 _pPosition() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Refuses a tween that moves, turns or scales a button's box, or its second box, other than the button's own
    /// feedback: the button would stop it whenever it is switched on or off. The tweens' check while developing.
    static void CheckPoseTween(const SceneObject& target, const std::source_location& where);

    /// Gives a click its haptic pulse. The game installs it.
    inline static Callback<> doSelectionHaptic;

    Event<bool> _OnInteractableChanged;
    Listeners<> _onPointerDown;
    Listeners<> _onPointerUp;
    /// Whether a tap on it is kept from the park behind it.
    bool _blocksSceneInteractable = true;
    /// Off for a button on something that may cover a lesson, and so must stay usable during one.
    bool _isLockable = true;
    bool _doPunchScale = true;
    bool _haptic = true;
    std::string _id;
    /// Empty for silence.
    std::string _sfxGroup = "INTERACT";

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    /// Stops the feedback and puts the boxes back at rest; then starts `animate`, if given, on each.
    void ResetScale(void (*animate)(Handle<SceneObject>) = nullptr) const;

    inline static std::vector<Handle<ProjectButton>> _allButtons;
    inline static std::vector<Handle<ProjectButton>> _disabledButtons;
    inline static Handle<ProjectButton> _currentButton;
    /// While a button starts the tweens of its own feedback.
    inline static bool _isGivingFeedback = false;

    /// A second box that gets the same feedback.
    Handle<Box> _rectTransformOverride;
    Handle<Box> _rectTransform;
    Vec3 _rectLocalScale{1, 1, 1};
};

} // namespace BrellowEngine
