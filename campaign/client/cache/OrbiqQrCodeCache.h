#pragma once

#include "campaign/client/records/IOrbiqReward.h"

namespace VantrixOrbiqSDK {

/// Keeps the QR code that the server made for a user's prize, so that it can be shown again offline.
/// A failure of the disk is logged. Only a code in Base64 within `MaxQrCodeBytes` is kept, on writing and on reading
/// alike: any other is never shown, and one dropped from the disk is asked of the server again.
class OrbiqQrCodeCache {
public:
    /// A code is a small picture written as text, of a few kilobytes: a longer one is damaged.
    static constexpr size_t MaxQrCodeBytes = 1 << 20;

    virtual ~OrbiqQrCodeCache() = default;

    virtual OptionalText GetQrCode(const OptionalText& userId, const RewardPtr& reward) const;
    virtual bool SaveQrCode(const OptionalText& userId, const RewardPtr& reward, const std::string& qrCode);
};

} // namespace VantrixOrbiqSDK
