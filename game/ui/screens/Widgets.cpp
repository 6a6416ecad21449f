/*
 * Holds the overlays' widget helpers in one place: visibility, text, sprites, layout, animation,
 * progress and pooled rows. They keep no state of their own, so what they change lives in the
 * widgets passed in. Most accept a null widget and do nothing; those that take a reference need a
 * real object.
 */
#include "game/ui/screens/Widgets.h"

#include "engine/lifecycle/pools/PrefabPool.h"
#include "engine/lifecycle/time/TimedEventController.h"
#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/GlobalDefines.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/base/Text.h"

namespace Velmor::Widgets {

void Show(Handle<SceneObject> object, bool isShown)
{
    // `SetActive` is called only on a change, so this can be called every frame with the same
    // value.
    if (object && object->IsActive() != isShown)
        object->SetActive(isShown);
}

void Show(Handle<Component> widget, bool isShown)
{
    // Hides the whole object that carries the widget, by way of the overload above.
    if (widget)
        Show(&widget->Owner(), isShown);
}

void SetText(Handle<Label> label, std::string_view text)
{
    if (label)
        label->SetText(text);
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

void Replay(Handle<ClipPlayer> animation)
{
    if (!animation)
        return;
    // Back to the start first, so that a replay shows the clip from its beginning.
    animation->Rewind();
    animation->Play();
}

void ResetPose(SceneObject& object)
{
    object.SetLocalScale(Vec3(1));
    object.SetLocalRotation(Math::Euler(0, 0, 0));
}

Handle<Box> CardOf(const Component& overlay)
{
    Handle<SceneObject> card = overlay.Owner().Find("Card");
    if (!card)
        card = overlay.Owner().Find("Safe/Card");
    // Null as well when the card is found but has no `Box`; `LayOut` accepts that.
    return card ? card->GetComponent<Box>() : nullptr;
}

void Punch(Handle<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity, float delay)
{
    if (!object)
        return;
    // Stops whatever still animates the object before its scale is reset; the new punch then
    // swings around 1 and repeated punches do not add up.
    Tween::KillAll(object);
    object->SetLocalScale(Vec3(1));
    Tween::PunchScale(object, punch, seconds, vibrato, elasticity).Delay(delay);
}

float Share(double part, double whole)
{
    // A part of 45 in 60 gives 0.75, and a negative part gives 0. A whole of 0 counts as complete,
    // which keeps the division from being reached.
    return whole > 0 ? Math::Clamp01(static_cast<float>(part / whole)) : 1;
}

void SetProgress(Handle<Slider> bar, double part, double whole)
{
    if (bar)
        bar->SetValue(Share(part, whole));
}

void ColourPrice(Handle<Label> price, bool isAffordable)
{
    // Pale enough to be read on a green or violet button.
    const Color red = Color::FromRgb(0xFF9A90);
    if (price)
        price->SetColor(isAffordable ? Color::White : red);
}

std::string Duration(double seconds)
{
    // The clamp keeps a negative time, such as -3, from the formatter.
    return TimedEventController::TimeSpanFormattedString(TimeSpan::FromSeconds(std::max(seconds, 0.0)));
}

std::string Amount(double amount)
{
    return GlobalDefines::DoubleToFormattedString(amount);
}

std::string ShortAmount(double amount)
{
    return GlobalDefines::DoubleToFormattedString(amount, {}, true);
}

std::string Phrase(std::string_view key, std::string_view mark, std::string_view value)
{
    // Localised first, then filled in, so a translation may put the mark wherever its sentence
    // needs it.
    return Text::Replace(ProjectLocalisationFacade::GetLocalisedText(key), mark, value);
}

Handle<SceneObject> TakeRow(PrefabPool& pool, Handle<SceneObject> parent)
{
    const Handle<SceneObject> row = pool.AllocateFromPool(parent->Position(), {}, parent);
    // An empty pool yields no row, and the caller has to check for that.
    if (row)
        row->MoveToLastSibling();
    return row;
}

} // namespace Velmor::Widgets
