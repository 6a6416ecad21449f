#pragma once

#include "campaign/client/api/IOrbiqAPI.h"

namespace VantrixOrbiqSDK {

/// An API that lets one `Single` request through at a time. It must be held by `shared_ptr`, because its requests
/// keep it alive.
class GatedAPI : public IOrbiqAPI, public std::enable_shared_from_this<GatedAPI> {
public:
    bool SingleRequestOngoing() const final { return _ongoingSingleRequestCount > 0; }

protected:
    /// Counts a `Single` request for as long as it lives.
    class RequestScope {
    public:
        explicit RequestScope(GatedAPI& api) : _api(api.shared_from_this()) { ++_api->_ongoingSingleRequestCount; }
        RequestScope(const RequestScope&) = delete;
        ~RequestScope() { --_api->_ongoingSingleRequestCount; }

    private:
        std::shared_ptr<GatedAPI> _api;
    };

    static std::string BusyMessage(const std::string& request)
    {
        return "Cannot perform " + request + ". Another request in progress. Try again later.";
    }

private:
    int _ongoingSingleRequestCount = 0;
};

} // namespace VantrixOrbiqSDK
