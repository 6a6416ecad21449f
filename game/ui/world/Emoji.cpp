/*
 * Shows one face out of a list of child objects until its time runs out. OnInstantiated hides them
 * all, Show picks one by type and sets the expiry, and Tick turns it to the camera and returns it
 * to the pool when due.
 */
#include "game/ui/world/Emoji.h"

#include "game/park/pools/ObjectPool.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/world/LookAtCamera.h"

namespace Velmor {

void Emoji::EmojiItem::Describe(Type<EmojiItem>& type)
{
    type.Field("_type", &EmojiItem::_type);
    type.Field("_prefab", &EmojiItem::_prefab);
}

void Emoji::Describe(Type<Emoji>& type)
{
    type.Field("_emojis", &Emoji::_emojis);
}

void Emoji::OnInstantiated(Handle<PrefabPool>)
{
    for (const EmojiItem& item : _emojis)
        Widgets::Show(item._prefab, false);
}

void Emoji::OnReturnToPool()
{
    Widgets::Show(std::exchange(_prefab, {}), false);
}

void Emoji::Show(EType type, float displayTime)
{
    Widgets::Show(_prefab, false);
    const auto found = std::ranges::find(_emojis, type, &EmojiItem::_type);
    // A type missing from the list leaves no face, but the expiry below still runs.
    _prefab = found != _emojis.end() ? found->_prefab : nullptr;
    Widgets::Show(_prefab, true);
    _expireTime = Clock::Time() + displayTime;
}

void Emoji::Remove()
{
    Widgets::Show(_prefab, false);
    ObjectPool::ReturnToPool(&Owner());
}

void Emoji::Tick()
{
    LookAtCamera::Face(Owner());
    if (Clock::Time() >= _expireTime)
        Remove();
}

} // namespace Velmor
