#pragma once

#include "engine/core/Prelude.h"

#include <map>

namespace Platform {
class Image;
class Label;
class Sprite;
} // namespace Platform

namespace BrellowEngine {

/// What something costs: money, gems, a real-money product, or watching a video.
class PurchaseCost {
public:
    enum class EType { NULL_, SOFT_CURRENCY, HARD_CURRENCY, REAL_CURRENCY, REWARD_VIDEO_AD };
    using ButtonSprites = std::map<EType, std::vector<Handle<Sprite>>>;

    static const PurchaseCost NULL_;

    static void Describe(Type<PurchaseCost>& type);

    /// Dresses a buy button. An image for which the cost's type has no picture is hidden.
    static void SetupPurchaseButtonHelper(std::span<const Handle<Image>> buttonImages,
                                          const ButtonSprites& buttonSprites, Handle<Label> costText,
                                          const PurchaseCost& cost, std::string_view rvAdText);

    EType _pType() const { return _type; }
    void _pType(EType type) { _type = type; }
    int _pHardSoftCurrencyAmount() const { return _hardSoftCurrencyAmount; }
    void _pHardSoftCurrencyAmount(int amount) { _hardSoftCurrencyAmount = amount; }
    const std::string& _pRealCurrencyPurchaseId() const { return _realCurrencyPurchaseId; }
    void _pRealCurrencyPurchaseId(std::string id) { _realCurrencyPurchaseId = std::move(id); }
    const std::string& _pRewardAdPlacementId() const { return _rewardAdPlacementId; }
    void _pRewardAdPlacementId(std::string id) { _rewardAdPlacementId = std::move(id); }

    /// "SOFT:250". Throws for a type that is none of the known ones.
    std::string ToString() const;

private:
    std::string ButtonLabel(std::string_view rvAdText) const;

    EType _type = EType::NULL_;
    int _hardSoftCurrencyAmount = 0;
    std::string _realCurrencyPurchaseId;
    std::string _rewardAdPlacementId;
};

} // namespace BrellowEngine
