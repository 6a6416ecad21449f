#pragma once

#include "engine/lifecycle/flow/BooleanStateRequests.h"

namespace BrellowEngine {

/// Raises the device's back key as an event, unless someone has blocked it.
class BackButtonHandler : public Component {
public:
    using DOnDeviceBackButtonPressed = Event<bool& /*isHandled*/>;

    static Handle<BackButtonHandler> _pInstance() { return _instance; }
    static void BlockBackButton(bool wantBlocked, const ObjectKey& source);

    inline static DOnDeviceBackButtonPressed _pOnDeviceBackButtonPressed;

private:
    void Created() override;
    void Tick() override { HandleDeviceBackButton(); }
    void HandleDeviceBackButton() const;
    void BlockBackButtonInternal(bool wantBlocked, const ObjectKey& source);

    inline static Handle<BackButtonHandler> _instance;
    bool _isBackButtonDisabled = false;
    BooleanStateRequests _backButtonDisableRequests{[this](bool disabled) { _isBackButtonDisabled = disabled; },
                                                    [this] { return _isBackButtonDisabled; }};
};

} // namespace BrellowEngine
