#pragma once

#include "campaign/client/records/IOrbiqReward.h"

namespace VantrixOrbiqSDK {

/// Keeps the QR code that the server made for a user's prize, so that it can be shown again offline.
/// A failure of the disk is logged.
class OrbiqQrCodeCache {
public:
    virtual ~OrbiqQrCodeCache() = default;

    virtual OptionalText GetQrCode(const OptionalText& userId, const RewardPtr& reward) const;
    virtual bool SaveQrCode(const OptionalText& userId, const RewardPtr& reward, const std::string& qrCode);
};

} // namespace VantrixOrbiqSDK
