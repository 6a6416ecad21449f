#include "campaign/client/cache/OrbiqAssetCache.h"

#include "campaign/client/cache/IOUtils.h"
#include "campaign/client/text/StringUtils.h"
#include "platform/base/Base64.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"

namespace VantrixOrbiqSDK {

void OrbiqAssetCache::GetTexture(const std::string& url, Handle<Texture> defaultTexture, OnTextureGet onGet)
{
    _textureCache.GetTextureAsync(
        url, [url, defaultTexture, onGet](Handle<Texture> texture) { onGet(url, texture ? texture : defaultTexture); });
}

OptionalText OrbiqAssetCache::GetQRCode(const OptionalText& userID, const RewardPtr& reward)
{
    RequireArgument(userID, "userID");
    return _qrCodeCache.GetQrCode(userID, reward);
}

bool OrbiqAssetCache::SaveQRCode(const OptionalText& userID, const RewardPtr& reward, const std::string& qrCode)
{
    RequireArgument(userID, "userID");
    return _qrCodeCache.SaveQrCode(userID, reward, qrCode);
}

const std::string& OrbiqAssetCache::CacheDirectory()
{
    if (_cachePath.empty()) {
        _cachePath = Files::CacheFolder() / "Orbiq";
        // A folder that cannot be made shows up as failed writes, and media is then served from the network.
        std::error_code ignored;
        std::filesystem::create_directories(_cachePath, ignored);
    }
    return _cachePath;
}

std::string OrbiqAssetCache::ReadBytesFromCache(const std::string& path)
{
    return Files::Read(path);
}

std::string OrbiqAssetCache::ReadTextFromCache(const std::string& path)
{
    return Files::ReadText(path);
}

std::string OrbiqAssetCache::ReadTextFromCache(const std::string& path, size_t maxBytes)
{
    return Files::ReadText(path, maxBytes);
}

void OrbiqAssetCache::WriteBytesToCache(const std::string& path, std::string_view bytes)
{
    RequireArgument(!path.empty(), "path");
    Files::Write(path, bytes);
    Index().insert(path);
}

void OrbiqAssetCache::DeleteFileFromCache(const std::string& path)
{
    IOUtils::DeleteFile(path);
    if (_cachedFiles)
        _cachedFiles->erase(path);
}

void OrbiqAssetCache::ClearCache()
{
    IOUtils::ClearDirectory(CacheDirectory());
    if (_cachedFiles)
        _cachedFiles->clear();
}

std::string OrbiqAssetCache::GetQRCodeCacheFilePath(const OptionalText& userId, const RewardPtr& reward)
{
    RequireArgument(userId, "userId");
    RequireArgument(reward, "reward");
    return GetCacheFilePath(fmt::format("{}_{}_{}", *userId, reward->id().value_or(""), reward->redemptionCode()),
                            ".qr");
}

std::string OrbiqAssetCache::GetCacheFilePath(const std::string& cookie, const std::string& extension)
{
    const auto [entry, isNew] = _cacheFileNames.try_emplace({cookie, extension});
    if (isNew)
        entry->second = GetCacheFilePath(CacheDirectory(), cookie, extension, DefaultMaxPathLength);
    return entry->second;
}

std::string OrbiqAssetCache::GetCacheFilePath(const std::string& directory, std::string_view cookie,
                                              const std::string& extension, int maxPathLength)
{
    const int room = maxPathLength - static_cast<int>(Text::Length(directory) + 1 + Text::Length(extension));
    if (cookie.empty() || room <= 0)
        return {};
    const std::string name = Text::Replace(Text::Replace(Base64::Encode(cookie), "/", "_"), "+", "-");
    return std::filesystem::path(directory) / (StringUtils::TruncateReverse(name, room, "") + extension);
}

std::set<std::string>& OrbiqAssetCache::Index()
{
    if (!_cachedFiles) {
        _cachedFiles.emplace();
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(CacheDirectory(), ignored))
            if (entry.is_regular_file(ignored))
                _cachedFiles->insert(entry.path());
    }
    return *_cachedFiles;
}

} // namespace VantrixOrbiqSDK
