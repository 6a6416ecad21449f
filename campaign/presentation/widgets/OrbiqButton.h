#pragma once

#include "campaign/client/Prelude.h"

namespace VantrixOrbiqSDK {

/// Stands beside a button of the layout, and tells the event stream of each press before its own listeners.
class OrbiqButton : public Component {
public:
    static void Describe(Type<OrbiqButton>& type);

    Listeners<>& onClick() { return _onButtonPressed; }
    /// For the layout to bind to its button.
    virtual void OnButtonPressed();

private:
    Listeners<> _onButtonPressed;
};

/// Makes this the one listener that code has given the button, if there is a button.
void SetupButton(Handle<OrbiqButton> button, Callback<> onClick);

} // namespace VantrixOrbiqSDK
