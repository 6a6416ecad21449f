#include "campaign/client/cache/OrbiqQrCodeCache.h"

#include "campaign/client/cache/OrbiqAssetCache.h"
#include "platform/base/Files.h"

namespace VantrixOrbiqSDK {
namespace {

/// A code is a small picture written as text, of a few kilobytes: a longer file is damaged.
constexpr size_t MaxQrCodeBytes = 1 << 20;

} // namespace

OptionalText OrbiqQrCodeCache::GetQrCode(const OptionalText& userId, const RewardPtr& reward) const
{
    const std::string path = OrbiqAssetCache::GetQRCodeCacheFilePath(userId, reward);
    if (!OrbiqAssetCache::FileExistsInCache(path))
        return std::nullopt;

    OptionalText qrCode;
    // A file that has gone, or given way to a folder, is missing, and no failure of the disk.
    if (Files::Exists(path) &&
        Guarded([&] { qrCode = OrbiqAssetCache::ReadTextFromCache(path, MaxQrCodeBytes + 1); }) &&
        qrCode->size() <= MaxQrCodeBytes) {
        OrbiqAssetCache::TouchFileInCache(path);
        return qrCode;
    }
    if (qrCode)
        Log::Warning("{} is longer than {} bytes, which no QR code is, and is dropped.", path, MaxQrCodeBytes);
    // Dropped, so that the code is asked of the server again.
    OrbiqAssetCache::DeleteFileFromCache(path);
    return std::nullopt;
}

bool OrbiqQrCodeCache::SaveQrCode(const OptionalText& userId, const RewardPtr& reward, const std::string& qrCode)
{
    const std::string path = OrbiqAssetCache::GetQRCodeCacheFilePath(userId, reward);
    return OrbiqAssetCache::TryWriteBytesToCache(path, qrCode);
}

} // namespace VantrixOrbiqSDK
