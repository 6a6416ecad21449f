#pragma once

#include "campaign/client/web/IOrbiqWebFramework.h"

namespace VantrixOrbiqSDK {

/// The default transport. It follows redirects itself, so that each hop has its own time-out.
class OrbiqWebFramework : public IOrbiqWebFramework {
public:
    Task<OrbiqWebResponse> SendWebRequest(OrbiqWebRequest request) override;
};

} // namespace VantrixOrbiqSDK
