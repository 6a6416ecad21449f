/*
 * The job asks the facade to show the screen named in its data, or skips that while the class-wide
 * disable flag is set. DisableRequests turns the requests of several callers into that one flag.
 */
#include "engine/ui/screens/ScreenFlowInit.h"

#include "engine/ui/screens/ScreenFacade.h"

namespace BrellowEngine {

void ScreenFlowInit::Describe(Type<ScreenFlowInit>& type)
{
    type.Base<InitialisationObject>();
    type.Field("_screenName", &ScreenFlowInit::_screenName);
    type.Field("_screenPrefabEditorOnly", &ScreenFlowInit::_screenPrefabEditorOnly);
    type.Field("_doClearHistory", &ScreenFlowInit::_doClearHistory);
}

BooleanStateRequests& ScreenFlowInit::DisableRequests()
{
    static BooleanStateRequests _disableAddRequests([](bool disable) { _isDisableAll = disable; },
                                                    [] { return _isDisableAll; });
    return _disableAddRequests;
}

void ScreenFlowInit::startInitialising()
{
    _currentState = InitialisationState::INITIALISING;
    if (!_isDisableAll) {
        const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
        if (!facade) {
            Log::Error("[ScreenFlowInit] Screen Facade not found!");
            return;
        }
        facade->ShowScreen(_screenName, _doClearHistory, true);
    }
    // Finished once the show has been requested; no callback is passed, so the job does not wait
    // for the transition.
    _currentState = InitialisationState::FINISHED;
}

} // namespace BrellowEngine
