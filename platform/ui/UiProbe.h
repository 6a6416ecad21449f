#pragma once

#include "platform/ui/Button.h"

namespace Platform {

class Label;

/// What a player could see and touch, for scripted players and tests. Points are in pixels from the bottom left.
namespace UiProbe {

/// Those with some text that are on the screen and not faded or masked away, back to front.
std::vector<Handle<Label>> VisibleLabels();
/// Their texts without tags, and then those of the immediate-mode UI.
std::vector<std::string> VisibleTexts();

/// A point at which a finger would press this object: its centre, if that is free. None when it is hidden, off the
/// screen or covered, when it is a control that accepts no input, and when the event system is off.
std::optional<Vec2> TouchPoint(SceneObject& object);

struct ReachableButton {
    Handle<Button> button;
    Vec2 point;
};
/// The visible buttons that have a touch point, back to front.
std::vector<ReachableButton> ReachableButtons();

} // namespace UiProbe
} // namespace Platform
