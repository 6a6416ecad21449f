/*
 * Turns the platform's pointer callbacks into lists of listeners that are filled through the
 * described fields. The public overrides only pass the event to protected virtual handlers, which
 * is where a subclass changes the reaction. Such an override has to call the base handler, or the
 * listeners stay silent and the down flag goes stale.
 */
#pragma once

#include "campaign/client/Prelude.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

namespace VantrixOrbiqSDK {

using OrbiqPointerEventDataEvent = Listeners<PointerEvent>;

/// Passes what the pointer does on its object to the listeners that the layout names.
class OrbiqPointerEvents : public Widget, public IPressHandler, public IHoverHandler {
public:
    static void Describe(Type<OrbiqPointerEvents>& type);

    void OnPointerDown(const PointerEvent& data) override { HandleOnPointerDown(data); }
    void OnPointerUp(const PointerEvent& data) override { HandleOnPointerUp(data); }
    void OnPointerEnter(const PointerEvent& data) override { HandleOnPointerEnter(data); }
    void OnPointerExit(const PointerEvent& data) override { HandleOnPointerExit(data); }

protected:
    void Created() override { GetBox(); }
    virtual void HandleOnPointerDown(const PointerEvent& data);
    virtual void HandleOnPointerUp(const PointerEvent& data);
    virtual void HandleOnPointerEnter(const PointerEvent& data);
    virtual void HandleOnPointerExit(const PointerEvent& data);

private:
    using Events = std::vector<OrbiqPointerEventDataEvent>;

    // Raises the listeners in the order of the list; an empty list does nothing.
    static void RaiseAll(const Events& events, const PointerEvent& data);

    Events _onPointerDown;
    Events _onPointerUp;
    Events _onPointerEnter;
    Events _onPointerEnterWhileDown;
    Events _onPointerExit;
    Events _onPointerExitWhileDown;
    // One flag for the whole object, set by the latest down or up.
    bool _pointerDown = false;
};

/// A hit area that draws nothing.
class OrbiqNonDrawingGraphic : public Graphic {};

} // namespace VantrixOrbiqSDK
