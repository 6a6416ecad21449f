#pragma once

#include "campaign/client/Flags.h"
#include "campaign/client/seen/OrbiqSeenItemDatabase.h"

namespace VantrixOrbiqSDK {

/// `SetSeen` governs the lines for both values of the flag.
enum class OrbiqSeenItemsLogFlags { None = 0, SetSeen = 1, SetNotSeen = 2, Clear = 4, SaveToDisk = 8, Everything = 15 };

namespace OrbiqSeenItemTypes {
inline constexpr std::string_view CampaignShowcaseData = "CampaignShowcaseData";
}

/// What the player has been shown already, so that a popup opens only while it has something new.
class OrbiqSeenItems {
public:
    inline static auto LogFlags = OrbiqSeenItemsLogFlags::None;

    static bool HasBeenSeen(std::string_view type, const OptionalText& key);
    template <class Items, class GetKey>
    static bool HaveAllBeenSeen(std::string_view type, const Items& items, GetKey getKey)
    {
        return Database().HaveAllBeenSeen(type, items, getKey);
    }
    static bool HaveAllShowcaseCampaignsBeenSeen(const ShowcaseList& campaignShowcase);
    static OptionalText GetCampaignShowcaseDataKey(const ShowcasePtr& item);

    static void SetSeenWithoutSavingToDisk(std::string_view type, const OptionalText& key, bool seen);
    static void SetSeenAndSaveToDisk(std::string_view type, const OptionalText& key, bool seen);
    static void ClearWithoutSavingToDisk();
    static void ClearAndSaveToDisk();
    static void SaveToDisk();

private:
    /// Read on first use, and never again.
    static OrbiqSeenItemDatabase& Database();

    inline static std::optional<OrbiqSeenItemDatabase> InternalDatabase;
};

} // namespace VantrixOrbiqSDK
