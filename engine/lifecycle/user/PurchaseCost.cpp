/*
 * Turns a cost, which is a type plus the field that type uses, into the look of a purchase button
 * and into a tagged text. SetupPurchaseButtonHelper picks the sprites by type and takes the label
 * from ButtonLabel. ToString works apart from both and also accepts the null type.
 */
#include "engine/lifecycle/user/PurchaseCost.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace BrellowEngine {

const PurchaseCost PurchaseCost::NULL_;

void PurchaseCost::Describe(Type<PurchaseCost>& type)
{
    type.Field("_type", &PurchaseCost::_type);
    type.Field("_hardSoftCurrencyAmount", &PurchaseCost::_hardSoftCurrencyAmount);
    type.Field("_realCurrencyPurchaseId", &PurchaseCost::_realCurrencyPurchaseId);
    type.Field("_rewardAdPlacementId", &PurchaseCost::_rewardAdPlacementId);
}

void PurchaseCost::SetupPurchaseButtonHelper(std::span<const Handle<Image>> buttonImages,
                                             const ButtonSprites& buttonSprites, Handle<Label> costText,
                                             const PurchaseCost& cost, std::string_view rvAdText)
{
    const auto sprites = buttonSprites.find(cost._type);
    // A type with no entry and one with an empty list are treated alike: every image loses its
    // sprite and is hidden.
    const bool hasSprites = sprites != buttonSprites.end() && !sprites->second.empty();
    for (size_t index = 0; index < buttonImages.size(); ++index) {
        if (const Handle<Image> image = buttonImages[index]) {
            // Sprites go by position. A null image is skipped but keeps its index, so the third
            // image takes the third sprite even if the second is missing.
            const Handle<Sprite> sprite = hasSprites ? sprites->second.at(index) : nullptr;
            image->SetSprite(sprite);
            image->SetEnabled(static_cast<bool>(sprite));
        }
    }
    costText->SetText(cost.ButtonLabel(rvAdText));
}

std::string PurchaseCost::ToString() const
{
    // The prefix keeps the kinds apart: 50 of the soft currency gives "SOFT:50", and the same
    // amount of the hard one "HARD:50".
    switch (_type) {
    case EType::NULL_: return "NULL";
    case EType::SOFT_CURRENCY: return fmt::format("SOFT:{}", _hardSoftCurrencyAmount);
    case EType::HARD_CURRENCY: return fmt::format("HARD:{}", _hardSoftCurrencyAmount);
    case EType::REAL_CURRENCY: return "REAL:" + _realCurrencyPurchaseId;
    case EType::REWARD_VIDEO_AD: return "RVAD:" + _rewardAdPlacementId;
    }
    // Reached only by a value outside the cases above.
    throw std::logic_error("Unhandled type: " + EnumName(_type));
}

std::string PurchaseCost::ButtonLabel(std::string_view rvAdText) const
{
    switch (_type) {
    case EType::SOFT_CURRENCY:
    // Both currencies show the bare amount, so only the sprites chosen by type can tell them apart
    // on the button.
    case EType::HARD_CURRENCY: return std::to_string(_hardSoftCurrencyAmount);
    case EType::REAL_CURRENCY: return "$2.99";
    case EType::REWARD_VIDEO_AD: return std::string(rvAdText);
    default:
        // The null type lands here as well: the error is logged and the label is left empty.
        Log::Error("[PurchaseCost] SetupPurchaseButtonHelper: Unexpected cost type: {}", EnumName(_type));
        return {};
    }
}

} // namespace BrellowEngine
