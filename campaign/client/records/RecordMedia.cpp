/*
 * Fetches a record's pictures and videos through the current connection's asset cache. A request
 * without an address or a connection is answered at once; otherwise the cache gets a callback that
 * passes the result on together with the caller's cookie.
 */
#include "campaign/client/records/RecordMedia.h"

#include "campaign/client/cache/MediaDownload.h"
#include "campaign/client/cache/OrbiqAssetCache.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"

namespace VantrixOrbiqSDK {

void RecordMedia::GetTexture(const std::string& url, const OptionalText& cookie, OnTextureGet onGet,
                             Handle<Texture> fallback)
{
    const auto connection = OrbiqConnectInternal::baseInstance;
    if (url.empty() || !connection)
        return onGet(cookie, fallback);

    // The lambda holds copies of the cookie and the callback, so both are still there if the cache
    // answers after this call has returned.
    connection->assetCache->GetTexture(
        url, fallback, [cookie, onGet](const std::string&, Handle<Texture> texture) { onGet(cookie, texture); });
}

void RecordMedia::GetVideoURL(const OptionalText& cookie, OnVideoGet onGet) const
{
    const auto connection = OrbiqConnectInternal::baseInstance;
    if (videoUrl.empty() || !connection)
        return onGet(cookie, "", "", false);

    // A player falls back on the web URL, so it must not get one that the cache refused.
    const std::string webUrl = MediaDownload::IsAllowed(videoUrl) ? videoUrl : "";
    // Captures no `this`, so the record may be gone by the time of the answer. The cache is asked
    // for the original address even when the caller will be given an empty web URL.
    connection->assetCache->GetVideoURL(
        videoUrl, [cookie, onGet, webUrl, looping = videoLooping](const std::string&, const std::string& filePath) {
            onGet(cookie, webUrl, filePath, looping);
        });
}

void RecordMedia::ClearCache() const
{
    // Both deletions are static calls, so they need no connection.
    OrbiqAssetCache::DeleteTextureFromDiskCache(imageUrl);
    OrbiqAssetCache::DeleteVideoFromDiskCache(videoUrl);
}

} // namespace VantrixOrbiqSDK
