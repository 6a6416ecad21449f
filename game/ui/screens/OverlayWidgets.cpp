/*
 * Gathers small stateless helpers that lay out, animate, colour and fill the overlays' widgets.
 */
#include "game/ui/screens/OverlayWidgets.h"

#include "engine/lifecycle/pools/PrefabPool.h"
#include "engine/lifecycle/time/TimedEventController.h"
#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/GlobalDefines.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/base/Text.h"

namespace Velmor::Widgets {

void LayOut(Handle<Box> box)
{
    if (box)
        box->LayOutNow();
}

void Replay(Handle<ClipPlayer> animation)
{
    if (!animation)
        return;
    // Without the rewind, a clip stopped halfway could carry on from there.
    animation->Rewind();
    animation->Play();
}

void Punch(Handle<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity, float delay)
{
    if (!object)
        return;
    // The old tween goes first, so it cannot write over the reset. A punch cut off at scale 1.3
    // would otherwise leave the next one starting from 1.3.
    Tween::KillAll(object);
    object->SetLocalScale(Vec3(1));
    Tween::PunchScale(object, punch, seconds, vibrato, elasticity).Delay(delay);
}

void ColourPrice(Handle<Label> price, bool isAffordable)
{
    if (price)
        price->SetColor(isAffordable ? Color::White : Color::Red);
}

std::string Duration(double seconds)
{
    return TimedEventController::TimeSpanFormattedString(TimeSpan::FromSeconds(std::max(seconds, 0.0)));
}

std::string ShortAmount(double amount)
{
    return GlobalDefines::DoubleToFormattedString(amount, {}, true);
}

std::string Phrase(std::string_view key, std::string_view mark, std::string_view value)
{
    // The mark is looked for in the localised text, not in the key: "Level #" with mark "#" and
    // value "5" gives "Level 5".
    return Text::Replace(ProjectLocalisationFacade::GetLocalisedText(key), mark, value);
}

Handle<SceneObject> TakeRow(PrefabPool& pool, Handle<SceneObject> parent)
{
    // `parent` is read at once, so it must not be null.
    const Handle<SceneObject> row = pool.AllocateFromPool(parent->Position(), {}, parent);
    // A reused row may keep an earlier place among its siblings; moving it keeps rows in the order
    // they were taken.
    if (row)
        row->MoveToLastSibling();
    return row;
}

} // namespace Velmor::Widgets
