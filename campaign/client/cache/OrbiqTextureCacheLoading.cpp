#include "campaign/client/cache/OrbiqTextureCache.h"

#include "campaign/client/cache/MediaDownload.h"
#include "campaign/client/cache/OrbiqAssetCache.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/client/textures/TextureUtils.h"

namespace VantrixOrbiqSDK {
namespace {

/// The last segment of the URL's path.
std::string GetFileName(std::string_view url)
{
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    return std::string(path.substr(path.rfind('/') + 1));
}

} // namespace

void OrbiqTextureCache::PreDownloadTexture(const std::string& url)
{
    if (!_textureDownloadsByUrl.contains(url) &&
        !OrbiqAssetCache::FileExistsInCache(OrbiqAssetCache::GetTextureCacheFilePath(url)))
        StartLoadTexture(url);
}

void OrbiqTextureCache::StartLoadTexture(const std::string& url)
{
    _textureDownloadsByUrl[url] = LoadTextureAsync(url);
    _waitingLoads.push_back(url);
    StartWaitingLoads();
}

void OrbiqTextureCache::StartWaitingLoads()
{
    while (_runningLoadCount < MaxConcurrentLoads && !_waitingLoads.empty()) {
        const auto load = _textureDownloadsByUrl.find(_waitingLoads.front());
        _waitingLoads.pop_front();
        if (load == _textureDownloadsByUrl.end())
            continue;
        ++_runningLoadCount;
        load->second.Start(OrbiqConnectInternal::baseInstance.Get());
    }
}

Routine OrbiqTextureCache::LoadTextureAsync(std::string url)
{
    Owned<Texture> texture;
    const auto keep = [&texture](Handle<Texture> loaded) { texture = loaded; };
    co_await LoadTextureFromDiskAsync(url, keep);
    if (!texture && !_refusedLoads.contains(url))
        co_await DownloadTextureAsync(url, keep);
    _refusedLoads.erase(url);
    --_runningLoadCount;
    OnTextureDownloadFinished(url, texture.Release());
    StartWaitingLoads();
}

Handle<Texture> OrbiqTextureCache::DecodeTexture(const std::string& url, std::string_view bytes)
{
    const std::optional<Vec2i> size = Texture::ReadSize(bytes);
    if (!size)
        return nullptr;
    const std::string name = GetFileName(url);
    if (!Texture::IsPictureSize(*size)) {
        Log::Warning("The picture '{}' is {}x{}, and a picture may be no larger than {} pixels a side. url:\"{}\"",
                     Log::Outside(name), size->x, size->y, Texture::LARGEST_PICTURE_SIDE, Log::Outside(url));
        _refusedLoads.insert(url);
        return nullptr;
    }
    const int64_t bytesNeeded = TextureUtils::GetTextureMemorySize(size->x, size->y, TextureFormat::RGBA32, false);
    if (!MakeRoomFor(name, *size, bytesNeeded)) {
        _refusedLoads.insert(url);
        return nullptr;
    }

    _reservedTextureMemoryByUrl[url] += bytesNeeded;
    _reservedTextureMemory += bytesNeeded;
    const Handle<Texture> texture = Texture::Decode(bytes);
    if (!texture)
        EndReservation(url);
    else
        texture->SetName(name);
    return texture;
}

Routine OrbiqTextureCache::LoadTextureFromDiskAsync(std::string url, Listener callback)
{
    const std::string path = OrbiqAssetCache::GetTextureCacheFilePath(url);
    Handle<Texture> texture;
    if (OrbiqAssetCache::FileExistsInCache(path)) {
        const HttpRequest request(
            {.url = "file://" + path, .allowFiles = true, .maxBodyBytes = Texture::LARGEST_FILE_BYTES});
        co_await request;
        texture = DecodeTexture(url, request.Body());
        if (texture)
            OrbiqAssetCache::TouchFileInCache(path);
        else if (!_refusedLoads.contains(url))
            OrbiqAssetCache::DeleteFileFromCache(path);
    }
    callback(texture);
}

Routine OrbiqTextureCache::DownloadTextureAsync(std::string url, Listener callback)
{
    const HttpRequest request = MediaDownload::Start(url, Texture::LARGEST_FILE_BYTES);
    co_await request;

    const Handle<Texture> texture = request.Succeeded() ? DecodeTexture(url, request.Body()) : nullptr;
    if (texture)
        WriteTextureToCache(url, request.Body());
    else if (request.Failed())
        MediaDownload::LogFailure(request);
    else if (request.Body().empty())
        Log::Warning("The raw image data of \"{}\" was missing, so the image cannot be cached.", Log::Outside(url));
    else if (!_refusedLoads.contains(url))
        Log::Error("The download of \"{}\" is not a picture that can be read.", Log::Outside(url));
    callback(texture);
}

bool OrbiqTextureCache::WriteTextureToCache(const std::string& url, std::string_view bytes)
{
    return OrbiqAssetCache::TryWriteBytesToCache(OrbiqAssetCache::GetTextureCacheFilePath(url), bytes);
}

std::set<std::string> OrbiqTextureCache::FilesInUse() const
{
    std::set<std::string> paths;
    for (const std::string& url : _textureDownloadsByUrl | std::views::keys)
        paths.insert(OrbiqAssetCache::GetTextureCacheFilePath(url));
    for (const auto& [url, info] : _textureInfosByUrl)
        if (info->Texture && info->RefCount > 0)
            paths.insert(OrbiqAssetCache::GetTextureCacheFilePath(url));
    return paths;
}

void OrbiqTextureCache::AddTextureDownloadListener(const std::string& url, Listener callback)
{
    _textureDownloadListenersByUrl[url].push_back(std::move(callback));
}

void OrbiqTextureCache::OnTextureDownloadFinished(const std::string& url, Handle<Texture> texture)
{
    _textureDownloadsByUrl.erase(url);
    EndReservation(url);
    // Taken out first, because a listener may ask for the same picture again.
    const auto waiting = _textureDownloadListenersByUrl.extract(url);
    if (waiting) {
        if (texture)
            CacheTextureInMemory(url, texture);
        for (const Listener& listener : waiting.mapped())
            Guarded([&] { listener(texture.Get()); });
    } else if (texture) {
        Log::Warning("Destroying loaded texture as no listeners exists: '{}'. url:\"{}\"",
                     Log::Outside(texture->Name()), Log::Outside(url));
        TextureUtils::DestroyTexture(texture);
    }
}

} // namespace VantrixOrbiqSDK
