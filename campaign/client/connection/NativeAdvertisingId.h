#pragma once

#include "campaign/client/Prelude.h"

namespace VantrixOrbiqSDK::NativeAdvertisingId {

/// The error is empty on success.
using AdvertisingIdentifierCallback =
    Callback<const std::string& /*advertisingId*/, bool /*trackingEnabled*/, const std::string& /*error*/>;

/// Answers once, inside the call or in a later frame. True when a request was made.
bool RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback);

} // namespace VantrixOrbiqSDK::NativeAdvertisingId
