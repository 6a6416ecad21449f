#include "engine/ui/input/BackButtonHandler.h"

#include "platform/base/Text.h"
#include "platform/input/Input.h"

namespace BrellowEngine {

void BackButtonHandler::Created()
{
    if (_instance) {
        Log::Error("[BackButtonHandler] Instance already exists");
        SetEnabled(false);
        Destroy(this);
        return;
    }
    _instance = this;
}

void BackButtonHandler::HandleDeviceBackButton() const
{
    if (_isBackButtonDisabled || !Input::WasKeyPressed(Key::Escape))
        return;
    bool isHandled = false;
    _pOnDeviceBackButtonPressed.Raise(isHandled);
}

void BackButtonHandler::BlockBackButton(bool wantBlocked, const ObjectKey& source)
{
    if (_instance)
        _instance->BlockBackButtonInternal(wantBlocked, source);
    else
        Log::Warning("[BackButtonHandler] BlockBackButton: No handler");
}

void BackButtonHandler::BlockBackButtonInternal(bool wantBlocked, const ObjectKey& source)
{
    Log::Info("[BackButtonHandler] BlockBackButton: {}, {}", Text::From(wantBlocked), source.ToString());
    _backButtonDisableRequests.RequestState(wantBlocked, source, BooleanStateRequests::DEFAULT_PRIORITY, true);
}

} // namespace BrellowEngine
