#pragma once

#include "campaign/client/web/IOrbiqWebFramework.h"

namespace VantrixOrbiqSDK {

/// A transport that leaves redirects and error texts to the platform.
class OrbiqEngineWebFramework : public IOrbiqWebFramework {
public:
    Task<OrbiqWebResponse> SendWebRequest(OrbiqWebRequest request) override;
};

} // namespace VantrixOrbiqSDK
