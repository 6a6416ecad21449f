#pragma once

#include <string>

namespace VantrixOrbiqSDK {

/// What every request says about the game and the device. The connection shares one with both server API objects,
/// which read it afresh for each request.
struct OrbiqConnectConfig {
    std::string GameName;
    std::string Language;
    std::string CountryOverride;
    std::string DeviceModel;
    std::string DevicePlatform;
    std::string AdvertisingId;
};

} // namespace VantrixOrbiqSDK
