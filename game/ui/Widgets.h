#pragma once

#include "game/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Velmor {

/// Fills in the widgets of a screen, any of which its content may leave out.
namespace Widgets {

void Show(Handle<SceneObject> object, bool isShown);
/// The component's whole object.
void Show(Handle<Component> component, bool isShown);
void SetText(Handle<Label> label, std::string_view text);
void SetSprite(Handle<Image> image, Handle<Sprite> sprite);
/// Empty when there is no whole to have a part of.
void SetProgress(Handle<Slider> bar, double part, double whole = 1);
/// Back to its own size and upright, after an animation was cut short.
void ResetPose(SceneObject& object);

/// Money, gems or rating as the screens write them.
std::string Amount(double value, std::optional<Color> suffixColour = {});

} // namespace Widgets

} // namespace Velmor
