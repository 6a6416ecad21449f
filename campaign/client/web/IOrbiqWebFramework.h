#pragma once

#include "campaign/client/Prelude.h"
#include "campaign/client/web/OrbiqWebRequest.h"
#include "platform/scene/Task.h"

namespace VantrixOrbiqSDK {

/// A transport. Whatever goes wrong ends up in the response, and a request outlives the transport that sent it.
class IOrbiqWebFramework {
public:
    virtual ~IOrbiqWebFramework() = default;
    virtual Task<OrbiqWebResponse> SendWebRequest(OrbiqWebRequest request) = 0;
};

} // namespace VantrixOrbiqSDK
