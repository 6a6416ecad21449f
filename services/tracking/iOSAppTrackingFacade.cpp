/*
 * Supplies the tracking job's settings: those in the runtime settings resource when it loads, else
 * the struct's own defaults, such as a wait of 1 second.
 */
#include "services/tracking/iOSAppTrackingFacade.h"

#include "platform/content/Resources.h"

namespace BrellowEngine {

void iOSAppTrackingFacade::Settings::Describe(Type<Settings>& type)
{
    type.Field("_maxTimeToWaitForSystemPopupSecs", &Settings::_maxTimeToWaitForSystemPopupSecs);
}

const iOSAppTrackingFacade::Settings& iOSAppTrackingFacade::_pSettings()
{
    // Static, because a reference to it is handed out and must outlive the call.
    static const Settings _defaultSettings;
    const Settings* settings = iOSAppTrackingFacadeRuntimeSettings::_pSettings();
    return settings ? *settings : _defaultSettings;
}

Handle<iOSAppTrackingFacadeRuntimeSettings> iOSAppTrackingFacadeRuntimeSettings::_pInstance()
{
    return Resources::Load<iOSAppTrackingFacadeRuntimeSettings>("iOSAppTrackingFacadeRuntimeSettings");
}

} // namespace BrellowEngine
