/*
 * Starts size-limited downloads of campaign media and logs their failures; `Start` does not call
 * `IsAllowed`, but tells the request itself to refuse local files.
 */
#include "campaign/client/cache/MediaDownload.h"

namespace VantrixOrbiqSDK::MediaDownload {

bool IsAllowed(std::string_view url)
{
    return Url::IsWeb(url) || Url::SchemeOf(url) == "content";
}

HttpRequest Start(std::string url, size_t maxBytes)
{
    return HttpRequest({.url = std::move(url), .allowFiles = false, .maxBodyBytes = maxBytes});
}

void LogFailure(const HttpRequest& request)
{
    if (!request.IsFailureLogged())
        Log::Error(request.Error());
}

} // namespace VantrixOrbiqSDK::MediaDownload
