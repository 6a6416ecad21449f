/*
 * Holds one record of seen items for the whole process and passes static calls on to it. The
 * database is opened by whichever call needs it first. Marking and clearing change memory alone;
 * the forms ending in SaveToDisk make the same change and then write the file, so several marks
 * can share one write.
 */
#include "campaign/client/seen/OrbiqSeenItems.h"

#include "campaign/client/LogUtils.h"
#include "platform/base/Files.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr char LogColor[] = "#FF9900";

void LogIf(OrbiqSeenItemsLogFlags flag, std::string_view content)
{
    LogUtils::ConditionalLog(OrbiqSeenItems::LogFlags, flag, LogColor, "OrbiqSeenItems", content);
}

} // namespace

bool OrbiqSeenItems::HasBeenSeen(std::string_view type, const OptionalText& key)
{
    return Database().HasBeenSeen(type, key);
}

bool OrbiqSeenItems::HaveAllShowcaseCampaignsBeenSeen(const ShowcaseList& campaignShowcase)
{
    return HaveAllBeenSeen(OrbiqSeenItemTypes::CampaignShowcaseData, campaignShowcase, GetCampaignShowcaseDataKey);
}

// A null item gives no key, and an item without a key never counts as seen, so a showcase holding
// one is never reported as fully seen.
OptionalText OrbiqSeenItems::GetCampaignShowcaseDataKey(const ShowcasePtr& item)
{
    return item ? item->id() : std::nullopt;
}

void OrbiqSeenItems::SetSeenWithoutSavingToDisk(std::string_view type, const OptionalText& key, bool seen)
{
    Database().SetSeenWithoutSavingToDisk(type, key, seen);
    // Without a key there is no item to name in the log.
    if (key)
        LogIf(OrbiqSeenItemsLogFlags::SetSeen,
              fmt::format("Set {} {} {}", type, Log::Outside(*key), seen ? "seen." : "not seen."));
}

void OrbiqSeenItems::SetSeenAndSaveToDisk(std::string_view type, const OptionalText& key, bool seen)
{
    SetSeenWithoutSavingToDisk(type, key, seen);
    SaveToDisk();
}

void OrbiqSeenItems::ClearWithoutSavingToDisk()
{
    Database().ClearWithoutSavingToDisk();
    LogIf(OrbiqSeenItemsLogFlags::Clear, "Cleared.");
}

void OrbiqSeenItems::ClearAndSaveToDisk()
{
    ClearWithoutSavingToDisk();
    SaveToDisk();
}

void OrbiqSeenItems::SaveToDisk()
{
    if (Database().SaveToDisk())
        LogIf(OrbiqSeenItemsLogFlags::SaveToDisk, "Saved to disk.");
}

OrbiqSeenItemDatabase& OrbiqSeenItems::Database()
{
    if (!InternalDatabase)
        InternalDatabase.emplace(Files::DataFolder() / "OrbiqSeenItemDatabase.odb");
    return *InternalDatabase;
}

} // namespace VantrixOrbiqSDK
