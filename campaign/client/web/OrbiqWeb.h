#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/web/IOrbiqWebFramework.h"

namespace VantrixOrbiqSDK {

enum class OrbiqWebFrameworkType { Engine, Orbiq };
enum class OrbiqWebLogFlags { None = 0, Requests = 1, Responses = 2, Everything = 3 };

/// The client's one way to its servers and to tracking URLs.
class OrbiqWeb {
public:
    inline static auto LogFlags = OrbiqWebLogFlags::None;

    static Task<OrbiqWebResponse> SendWebRequest(OrbiqWebRequest request);
    /// `Orbiq` is the default. An unknown type leaves no transport, and requests then fail.
    static void SetFrameworkType(OrbiqWebFrameworkType type);

private:
    static Task<OrbiqWebResponse> WaitForResponse(OrbiqWebRequest request);

    static std::unique_ptr<IOrbiqWebFramework> Framework;
};

} // namespace VantrixOrbiqSDK
