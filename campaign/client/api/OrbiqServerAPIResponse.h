#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Enumerations.h"
#include "platform/base/Json.h"

namespace VantrixOrbiqSDK {

/// The envelope of one reply. The code in the body decides the outcome, whatever the HTTP status was.
struct OrbiqServerAPIResponse {
    /// One that the SDK gives itself, where no reply came or none was asked for: the message is its own.
    OrbiqServerAPIResponse(OrbiqConnectResponseCode responseCode, std::string message)
        : ResponseCode(responseCode), Message(std::move(message)), MessageSource(OrbiqMessageSource::Sdk)
    {}
    /// A text that is blank or not JSON leaves the defaults, and so does one that holds more than
    /// `Json::MostValuesFromOutside`. Realistic replies, even one that lists 20,000 small campaigns, hold well under
    /// it.
    explicit OrbiqServerAPIResponse(std::string_view text);

    /// Reads a name in any letter case, with or without underscores, or a number.
    static OrbiqConnectResponseCode ParseResponseCode(const Platform::Json& node);

    Platform::Json Json;
    OrbiqConnectResponseCode ResponseCode = OrbiqConnectResponseCode::EUnknown;
    OptionalText Message = "";
    OrbiqMessageSource MessageSource = OrbiqMessageSource::Server;
};

} // namespace VantrixOrbiqSDK
