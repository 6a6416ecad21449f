#include "campaign/client/cache/OrbiqQrCodeCache.h"

#include "campaign/client/cache/OrbiqAssetCache.h"
#include "campaign/client/textures/PNGUtils.h"
#include "platform/base/Files.h"

namespace VantrixOrbiqSDK {
namespace {

/// Logs why a code is not kept, naming the prize but nothing of the code, which is the player's.
bool IsKeptCode(const RewardPtr& reward, std::string_view qrCode)
{
    const std::string prize = Log::Outside(reward->id().value_or(""));
    if (qrCode.size() > OrbiqQrCodeCache::MaxQrCodeBytes)
        Log::Warning("The QR code of prize {} is longer than {} bytes, which no QR code is, and is not kept.", prize,
                     OrbiqQrCodeCache::MaxQrCodeBytes);
    else if (!PNGUtils::DecodeBase64PNG(qrCode))
        Log::Warning("The QR code of prize {} is not valid Base64, and is not kept.", prize);
    else
        return true;
    return false;
}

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
        IsKeptCode(reward, *qrCode)) {
        OrbiqAssetCache::TouchFileInCache(path);
        return qrCode;
    }
    // Dropped, so that the code is asked of the server again.
    OrbiqAssetCache::DeleteFileFromCache(path);
    return std::nullopt;
}

bool OrbiqQrCodeCache::SaveQrCode(const OptionalText& userId, const RewardPtr& reward, const std::string& qrCode)
{
    const std::string path = OrbiqAssetCache::GetQRCodeCacheFilePath(userId, reward);
    return IsKeptCode(reward, qrCode) && OrbiqAssetCache::TryWriteBytesToCache(path, qrCode);
}

} // namespace VantrixOrbiqSDK
