/*
 * Defines the envelope that API operations return to their callers, and the payloads that need
 * more than one value. The code says how the operation ended, and the payload is worth reading
 * only under a code that carries data.
 */
#pragma once

#include "campaign/client/api/ImpressionThresholds.h"
#include "campaign/client/records/OrbiqCampaign.h"
#include "campaign/client/records/OrbiqInGameAdTextureInfoData.h"

namespace VantrixOrbiqSDK {

/// What every API operation ends with. `Data` is empty unless the code is one that carries data.
template <class T>
struct OrbiqAPIResponse {
    // Leaves `Message` empty, whereas the other constructor writes "<null>" for a message that is
    // absent.
    OrbiqAPIResponse() = default;
    OrbiqAPIResponse(T data, OrbiqConnectResponseCode responseCode, const OptionalText& message,
                     OrbiqMessageSource messageSource = OrbiqMessageSource::Server)
        : Data(std::move(data)),
          ResponseCode(responseCode),
          Message(message.value_or("<null>")),
          MessageSource(messageSource)
    {}

    T Data{};
    OrbiqConnectResponseCode ResponseCode = OrbiqConnectResponseCode::EUnknown;
    std::string Message;
    OrbiqMessageSource MessageSource = OrbiqMessageSource::Server;
};

struct OrbiqAPIRequestCampaignsResult {
    OptionalText UserId;
    CampaignList Campaigns;
};

struct OrbiqAPIRequestCampaignResult {
    OptionalText UserId;
    // Null when the reply named no campaign, although the result around it exists.
    CampaignPtr Campaign;
};

struct OrbiqAPIRequestInGameAdsResult {
    OptionalText UserId;
    OptionalText SessionId;
    AdTextureInfoList TextureInfos;
    ImpressionThresholds Thresholds;
};

} // namespace VantrixOrbiqSDK
