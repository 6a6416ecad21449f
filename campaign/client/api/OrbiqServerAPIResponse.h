#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Enumerations.h"
#include "platform/base/Json.h"

namespace VantrixOrbiqSDK {

/// The envelope of one reply. The code in the body decides the outcome, whatever the HTTP status was.
struct OrbiqServerAPIResponse {
    OrbiqServerAPIResponse(OrbiqConnectResponseCode responseCode, std::string message)
        : ResponseCode(responseCode), Message(std::move(message))
    {}
    /// A text that is blank or not JSON leaves the defaults.
    explicit OrbiqServerAPIResponse(std::string_view text);

    /// Reads a name in any letter case, with or without underscores, or a number.
    static OrbiqConnectResponseCode ParseResponseCode(const Platform::Json& node);

    Platform::Json Json;
    OrbiqConnectResponseCode ResponseCode = OrbiqConnectResponseCode::EUnknown;
    OptionalText Message = "";
};

} // namespace VantrixOrbiqSDK
