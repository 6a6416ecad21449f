/*
 * Resolves a URL to a local path by trying three routes in order: join a download of that URL that
 * is still running, use the file on disk if its video decodes, or start a download.
 * `_videoDownloadsByUrl` marks what is under way, and an entry stays until the file is written or
 * the attempt has failed. The starter's callback travels inside the download, while those who join
 * wait in `_videoDownloadListenersByUrl`. If A starts a download and B and C join it, the answers
 * go to B, C and then A.
 */
#include "campaign/client/cache/OrbiqVideoCache.h"

#include "campaign/client/cache/MediaDownload.h"
#include "campaign/client/cache/OrbiqAssetCache.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "platform/base/Files.h"
#include "platform/video/VideoDecoder.h"

namespace VantrixOrbiqSDK {
namespace {

bool IsPlayable(const std::string& path)
{
    // No download keeps more, so a longer file is damaged, and is not read whole.
    Files::Reading file = Files::TryRead(path, VideoDecoder::LARGEST_FILE_BYTES);
    if (file.isTooLarge) {
        Log::Warning("{} is longer than {} bytes, which no video that is fetched is, and is dropped.", path,
                     VideoDecoder::LARGEST_FILE_BYTES);
        return false;
    }
    if (!file.bytes)
        return false;
    // Constructing the decoder is the test itself. Only `std::runtime_error` counts as unplayable;
    // any other exception passes on to the caller.
    try {
        const VideoDecoder firstFrame(std::move(*file.bytes));
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

void OrbiqVideoCache::GetVideoAsync(const std::string& url, OnGetVideo callback)
{
    const Listener answer = [url, callback](const std::string& path) { callback(url, path); };
    if (_videoDownloadsByUrl.contains(url))
        AddVideoDownloadListener(url, answer);
    else if (const std::string path = GetVideoFilePathOnDisk(url); !path.empty())
        answer(path);
    else
        StartVideoDownload(url, answer);
}

std::string OrbiqVideoCache::GetVideoFilePathOnDisk(const std::string& url)
{
    std::string path = OrbiqAssetCache::GetVideoCacheFilePath(url);
    if (!OrbiqAssetCache::FileExistsInCache(path))
        return {};
    if (IsPlayable(path)) {
        OrbiqAssetCache::TouchFileInCache(path);
        return path;
    }
    // Removed at once, so that the empty path sends `GetVideoAsync` on to a fresh download and the
    // next call does not decode the same bad file again.
    OrbiqAssetCache::DeleteFileFromCache(path);
    return {};
}

bool OrbiqVideoCache::WriteVideoToDisk(const std::string& path, std::string_view bytes)
{
    return OrbiqAssetCache::TryWriteBytesToCache(path, bytes);
}

std::set<std::string> OrbiqVideoCache::FilesInUse() const
{
    std::set<std::string> paths;
    for (const std::string& url : _videoDownloadsByUrl | std::views::keys)
        paths.insert(OrbiqAssetCache::GetVideoCacheFilePath(url));
    return paths;
}

void OrbiqVideoCache::StartVideoDownload(const std::string& url, Listener callback)
{
    const auto finish = [this, url, callback](const std::string& path) {
        // Erased before any callback runs. A listener that asks for this URL again would otherwise
        // join a download that has already ended.
        _videoDownloadsByUrl.erase(url);
        FinishVideoDownloadListeners(url, path);
        callback(path);
    };
    // Entered in the map before it starts, so that `finish` finds the entry to erase even if it
    // runs inside `Start`. The local copy is what gets started, as the entry may be gone by then.
    const Routine download = _videoDownloadsByUrl[url] = DownloadVideoAsync(url, {this, finish});
    download.Start(OrbiqConnectInternal::baseInstance.Get());
}

void OrbiqVideoCache::AddVideoDownloadListener(const std::string& url, Listener listener)
{
    _videoDownloadListenersByUrl[url].push_back(std::move(listener));
}

void OrbiqVideoCache::FinishVideoDownloadListeners(const std::string& url, const std::string& path)
{
    // Taken out first, because a listener may ask for the same video again.
    if (const auto waiting = _videoDownloadListenersByUrl.extract(url))
        for (const Listener& listener : waiting.mapped())
            Guarded([&] { listener(path); });
}

// `url` is taken by value because the coroutine reads it again after `co_await`, when the caller's
// string may be gone.
Routine OrbiqVideoCache::DownloadVideoAsync(std::string url, Listener callback)
{
    const HttpRequest request = MediaDownload::Start(url, VideoDecoder::LARGEST_FILE_BYTES);
    co_await request;
    if (request.Failed())
        MediaDownload::LogFailure(request);

    const std::string path = OrbiqAssetCache::GetVideoCacheFilePath(url);
    // A failed write is answered with the empty path, just like a failed request. The body is
    // written only if the request succeeded.
    callback(request.Succeeded() && WriteVideoToDisk(path, request.Body()) ? path : "");
}

} // namespace VantrixOrbiqSDK
