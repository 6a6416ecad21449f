#pragma once

#include "engine/boot/InitialisationObject.h"
#include "engine/core/values/SerializableWrapper.h"

namespace BrellowEngine {

/// The start-up job in which a system that requires it would ask for permission to track. This one asks nothing.
class iOSAppTrackingFacade : public InitialisationObject {
public:
    struct Settings {
        static void Describe(Type<Settings>& type);

        float _maxTimeToWaitForSystemPopupSecs = 1;
    };

    static const Settings& _pSettings();

private:
    void startInitialising() override { _currentState = InitialisationState::FINISHED; }
};

class iOSAppTrackingFacadeRuntimeSettings : public SerializableWrapper<iOSAppTrackingFacade::Settings> {
public:
    /// Both are none without the resource.
    static Handle<iOSAppTrackingFacadeRuntimeSettings> _pInstance();
    static const iOSAppTrackingFacade::Settings* _pSettings() { return _pInstance() ? &_pInstance()->_data : nullptr; }
};

} // namespace BrellowEngine
