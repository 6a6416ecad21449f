#pragma once

#include "engine/savedata/ISaveDataBackend.h"

namespace BrellowEngine {

/// Where a group's values live: on a given backend or on whichever is the facade's default, with or without the
/// group's id in front of each key.
class BackendParams {
public:
    static const BackendParams DEFAULT_GLOBAL;
    static const BackendParams DEFAULT_GROUP;
    static const BackendParams NO_BACKEND;
    static const BackendParams NULL_;

    static BackendParams DefaultBackend(bool isPrefixKeys) { return {true, isPrefixKeys}; }
    static BackendParams NonDefaultBackend(SaveDataBackendPtr backend, bool isPrefixKeys);
    /// The same backend object and prefix flag, whether or not either follows the default.
    static bool Equals(const BackendParams& a, const BackendParams& b);

    constexpr BackendParams() = default;

    const SaveDataBackendPtr& _pBackend() const;
    void _pBackend(SaveDataBackendPtr backend);
    bool _pUseDefaultBackend() const { return _useDefaultBackend; }
    void _pUseDefaultBackend(bool useDefault);
    bool _pIsPrefixKeys() const { return _isPrefixKeys; }
    void _pIsPrefixKeys(bool isPrefixKeys) { _isPrefixKeys = isPrefixKeys; }

    void SetDefaultBackend() const;
    /// Stops following the default and stays on the backend that was last read.
    void SetToNonDefaultBackend() { _useDefaultBackend = false; }
    BackendParams ToNonDefaultBackend() const { return NonDefaultBackend(_backend, _isPrefixKeys); }

    std::string ToString() const;

private:
    constexpr BackendParams(bool useDefault, bool isPrefixKeys)
        : _useDefaultBackend(useDefault), _isPrefixKeys(isPrefixKeys)
    {}

    /// While the default is followed, this is the default as last read.
    mutable SaveDataBackendPtr _backend;
    bool _useDefaultBackend = false;
    bool _isPrefixKeys = false;
};

} // namespace BrellowEngine
