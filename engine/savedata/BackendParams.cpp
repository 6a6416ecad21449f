/*
 * Resolves which backend a group uses. While the default is followed, each read through
 * `_pBackend` fetches the facade's current default again, so a changed default takes effect on the
 * next read; otherwise the stored backend stands.
 */
#include "engine/savedata/BackendParams.h"

#include "engine/savedata/SaveDataFacade.h"

namespace BrellowEngine {

// `constinit` has these ready before any dynamic initialization, so static objects elsewhere can
// use them whatever the order.
constinit const BackendParams BackendParams::DEFAULT_GLOBAL{true, false};
constinit const BackendParams BackendParams::DEFAULT_GROUP{true, true};
constinit const BackendParams BackendParams::NO_BACKEND;
constinit const BackendParams BackendParams::NULL_;

BackendParams BackendParams::NonDefaultBackend(SaveDataBackendPtr backend, bool isPrefixKeys)
{
    BackendParams params(false, isPrefixKeys);
    params._backend = std::move(backend);
    return params;
}

bool BackendParams::Equals(const BackendParams& a, const BackendParams& b)
{
    // Reading through the getter resolves the default first, so a follower equals params fixed on
    // that same backend.
    return a._pBackend() == b._pBackend() && a._isPrefixKeys == b._isPrefixKeys;
}

const SaveDataBackendPtr& BackendParams::_pBackend() const
{
    if (_useDefaultBackend)
        SetDefaultBackend();
    return _backend;
}

void BackendParams::_pBackend(SaveDataBackendPtr backend)
{
    _useDefaultBackend = false;
    _backend = std::move(backend);
}

void BackendParams::_pUseDefaultBackend(bool useDefault)
{
    // Switching off keeps the backend last read.
    _useDefaultBackend = useDefault;
    if (useDefault)
        SetDefaultBackend();
}

void BackendParams::SetDefaultBackend() const
{
    _backend = SaveDataFacade::_pDefaultBackend();
}

std::string BackendParams::ToString() const
{
    if (_useDefaultBackend)
        return "default";
    return _backend ? _backend->_pSaveDataBackendId() : "null";
}

} // namespace BrellowEngine
