#include "campaign/client/cache/OrbiqQrCodeCache.h"

#include "campaign/client/cache/OrbiqAssetCache.h"

namespace VantrixOrbiqSDK {

OptionalText OrbiqQrCodeCache::GetQrCode(const OptionalText& userId, const RewardPtr& reward) const
{
    const std::string path = OrbiqAssetCache::GetQRCodeCacheFilePath(userId, reward);
    OptionalText qrCode;
    if (OrbiqAssetCache::FileExistsInCache(path) &&
        !Guarded([&] { qrCode = OrbiqAssetCache::ReadTextFromCache(path); }))
        OrbiqAssetCache::DeleteFileFromCache(path);
    return qrCode;
}

bool OrbiqQrCodeCache::SaveQrCode(const OptionalText& userId, const RewardPtr& reward, const std::string& qrCode)
{
    const std::string path = OrbiqAssetCache::GetQRCodeCacheFilePath(userId, reward);
    return Guarded([&] { OrbiqAssetCache::WriteTextToCache(path, qrCode); });
}

} // namespace VantrixOrbiqSDK
