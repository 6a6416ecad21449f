#pragma once

#include "campaign/client/Prelude.h"
#include "platform/net/HttpRequest.h"

namespace VantrixOrbiqSDK::MediaDownload {

/// Media addresses come from the server, so they may name only the web and the content pack, never a local file.
bool IsAllowed(std::string_view url);

/// A request that fails by itself for an address that is not allowed, or for a body of more than `maxBytes`.
HttpRequest Start(std::string url, size_t maxBytes);

} // namespace VantrixOrbiqSDK::MediaDownload
