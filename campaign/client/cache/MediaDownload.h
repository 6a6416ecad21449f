#pragma once

#include "campaign/client/Prelude.h"
#include "platform/net/HttpRequest.h"

namespace VantrixOrbiqSDK::MediaDownload {

/// Media addresses come from the server, so they may name only the web and the content pack, never a local file.
bool IsAllowed(std::string_view url);

/// A request that fails by itself for an address that is not allowed, or for a body of more than `maxBytes`.
HttpRequest Start(std::string url, size_t maxBytes);

/// Logs a failed download as an error, but for a body past its limit, of which the request has told in a line of its
/// own.
void LogFailure(const HttpRequest& request);

} // namespace VantrixOrbiqSDK::MediaDownload
