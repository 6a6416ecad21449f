/*
 * Describes a reward as a campaign, an amount and a shared currency record, with getters in the
 * bases and the JSON parsing in the final classes.
 */
#pragma once

#include "campaign/client/records/OrbiqMediaContainer.h"
#include "platform/base/Json.h"

namespace VantrixOrbiqSDK {

/// The currency of an in-game reward.
class OrbiqInGameCurrencyData {
public:
    // Virtual, so a currency may be deleted through its base; the reward below keeps its
    // destructor protected instead and is destroyed as its final type.
    virtual ~OrbiqInGameCurrencyData() = default;

    const std::string& name() const { return _name; }
    virtual void GetIconTexture(const OptionalText& cookie, OnTextureGet onGet) const = 0;

protected:
    std::string _name;
};

class OrbiqInGameCurrencyDataInternal final : public OrbiqInGameCurrencyData {
public:
    explicit OrbiqInGameCurrencyDataInternal(const Json& json);

    void GetIconTexture(const OptionalText& cookie, OnTextureGet onGet) const override;
    // Empty when the currency has no picture. Holders of an `InGameCurrencyPtr` do not see it and
    // ask for the texture.
    const std::string& GetIconUrl() const { return _iconUrl; }

private:
    std::string _iconUrl;
};

using InGameCurrencyPtr = std::shared_ptr<const OrbiqInGameCurrencyData>;

/// Game currency that is granted for redeeming a prize.
class OrbiqInGameRewardData {
public:
    const OptionalText& campaignId() const { return _campaignId; }
    const std::string& campaignName() const { return _campaignName; }
    const InGameCurrencyPtr& currency() const { return _currency; }
    int currencyAmount() const { return _currencyAmount; }

protected:
    ~OrbiqInGameRewardData() = default;

    OptionalText _campaignId;
    std::string _campaignName;
    InGameCurrencyPtr _currency;
    // Kept as read, so it can be zero or negative. `RedemptionUtils::ParseInGameReward` drops such
    // rewards, while a notification's payload keeps them.
    int _currencyAmount = 0;
};

class OrbiqInGameRewardDataInternal final : public OrbiqInGameRewardData {
public:
    /// Throws when the object or its currency is missing.
    explicit OrbiqInGameRewardDataInternal(const Json& json);
};

using InGameRewardPtr = std::shared_ptr<const OrbiqInGameRewardData>;

} // namespace VantrixOrbiqSDK
