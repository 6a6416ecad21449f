/*
 * Sends each pointer callback to its own list of listeners and keeps one flag that tells whether
 * the pointer is down. The down and up handlers write that flag; the enter and exit handlers read
 * it to decide whether the matching "while down" list is raised too.
 */
#include "campaign/presentation/widgets/OrbiqPointerEvents.h"

namespace VantrixOrbiqSDK {

void OrbiqPointerEvents::Describe(Type<OrbiqPointerEvents>& type)
{
    type.Field("_onPointerDown", &OrbiqPointerEvents::_onPointerDown);
    type.Field("_onPointerUp", &OrbiqPointerEvents::_onPointerUp);
    type.Field("_onPointerEnter", &OrbiqPointerEvents::_onPointerEnter);
    type.Field("_onPointerEnterWhileDown", &OrbiqPointerEvents::_onPointerEnterWhileDown);
    type.Field("_onPointerExit", &OrbiqPointerEvents::_onPointerExit);
    type.Field("_onPointerExitWhileDown", &OrbiqPointerEvents::_onPointerExitWhileDown);
}

void OrbiqPointerEvents::HandleOnPointerDown(const PointerEvent& data)
{
    // The flag changes before the listeners run, so an enter or exit raised from inside one of
    // them already sees the new state.
    _pointerDown = true;
    RaiseAll(_onPointerDown, data);
}

void OrbiqPointerEvents::HandleOnPointerUp(const PointerEvent& data)
{
    _pointerDown = false;
    RaiseAll(_onPointerUp, data);
}

void OrbiqPointerEvents::HandleOnPointerEnter(const PointerEvent& data)
{
    RaiseAll(_onPointerEnter, data);
    // An addition to the general enter event, not a replacement: with the pointer down, both lists
    // are raised, the general one first.
    if (_pointerDown)
        RaiseAll(_onPointerEnterWhileDown, data);
}

void OrbiqPointerEvents::HandleOnPointerExit(const PointerEvent& data)
{
    RaiseAll(_onPointerExit, data);
    if (_pointerDown)
        RaiseAll(_onPointerExitWhileDown, data);
}

void OrbiqPointerEvents::RaiseAll(const Events& events, const PointerEvent& data)
{
    for (const OrbiqPointerEventDataEvent& event : events)
        event.Raise(data);
}

} // namespace VantrixOrbiqSDK
