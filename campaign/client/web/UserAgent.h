#pragma once

#include "campaign/client/Prelude.h"
#include "platform/device/Device.h"

namespace VantrixOrbiqSDK {

/// What both transports call themselves. It is made once, from the device as it is described then.
const std::string& UserAgent();

std::string CreateUserAgent(const DeviceDescription& device);

} // namespace VantrixOrbiqSDK
