/*
 * Shows, fills and lays out optional widgets, and turns a part of a whole into a bar's value.
 */
#include "game/ui/screens/WidgetShowing.h"

namespace Velmor::Widgets {

void Show(Handle<SceneObject> object, bool isShown)
{
    if (object && object->IsActive() != isShown)
        object->SetActive(isShown);
}

void Show(Handle<Component> widget, bool isShown)
{
    // Switches the object that owns the widget, not the component alone.
    if (widget)
        Show(&widget->Owner(), isShown);
}

void SetSprite(Handle<Image> image, Handle<Sprite> sprite)
{
    if (image)
        image->SetSprite(sprite);
}

void LayOut(Handle<Box> box)
{
    if (box)
        box->LayOutNow();
}

Handle<Box> CardOf(const Component& overlay)
{
    // The card sits either directly under the overlay or inside "Safe"; the direct one wins.
    Handle<SceneObject> card = overlay.Owner().Find("Card");
    if (!card)
        card = overlay.Owner().Find("Safe/Card");
    return card ? card->GetComponent<Box>() : nullptr;
}

float Share(double part, double whole)
{
    // 30 of 120 gives 0.25 and 150 of 120 gives 1. The test also avoids dividing by zero.
    return whole > 0 ? Math::Clamp01(static_cast<float>(part / whole)) : 1;
}

void SetProgress(Handle<Slider> bar, double part, double whole)
{
    if (bar)
        bar->SetValue(Share(part, whole));
}

} // namespace Velmor::Widgets
