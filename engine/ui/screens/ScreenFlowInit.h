#pragma once

#include "engine/boot/InitialisationObject.h"
#include "engine/lifecycle/flow/BooleanStateRequests.h"

namespace BrellowEngine {

class ScreenBase;

/// The start-up job that shows a scene's first screen.
class ScreenFlowInit : public InitialisationObject {
public:
    static void Describe(Type<ScreenFlowInit>& type);

    /// While anyone asks for it, these jobs finish without showing anything.
    static void DisableAll(const ObjectKey& requester) { DisableRequests().RequestState(true, requester, 0, true); }
    static void ReenableAll(const ObjectKey& requester) { DisableRequests().RequestState(false, requester, 0, true); }

private:
    static BooleanStateRequests& DisableRequests();

    void startInitialising() override;

    inline static bool _isDisableAll = false;
    std::string _screenName;
    Handle<ScreenBase> _screenPrefabEditorOnly;
    bool _doClearHistory = false;
};

} // namespace BrellowEngine
