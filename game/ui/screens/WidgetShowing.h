#pragma once

#include "game/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

/// What the overlays do to their widgets. A widget that the layout leaves out is skipped.
namespace Velmor::Widgets {

void Show(Handle<SceneObject> object, bool isShown);
void Show(Handle<Component> widget, bool isShown);
void SetSprite(Handle<Image> image, Handle<Sprite> sprite);
void LayOut(Handle<Box> box);
/// The card of an overlay that pops one up over a backdrop; none for other screens.
Handle<Box> CardOf(const Component& overlay);

/// From 0 to 1; a whole of 0 or less is full.
float Share(double part, double whole);
void SetProgress(Handle<Slider> bar, double part, double whole = 1);

} // namespace Velmor::Widgets
