#pragma once

#include "campaign/client/records/OrbiqCampaignShowcaseData.h"

#include <filesystem>

namespace VantrixOrbiqSDK {

/// A flag for each item, grouped by type, in one JSON file. Memory is the truth; the file follows only at a save.
/// An item without a key is never seen. Failures to read or write are logged, never thrown.
class OrbiqSeenItemDatabase {
public:
    explicit OrbiqSeenItemDatabase(std::filesystem::path filePath);

    bool HasBeenSeen(std::string_view type, const OptionalText& key) const;

    /// False until something of the type has been marked, even for no items.
    template <class Items, class GetKey>
    bool HaveAllBeenSeen(std::string_view type, const Items& items, GetKey getKey) const
    {
        return GetTypeContainer(type) &&
               std::ranges::all_of(items, [&](const auto& item) { return HasBeenSeen(type, getKey(item)); });
    }

    void SetSeenWithoutSavingToDisk(std::string_view type, const OptionalText& key, bool seen);
    void ClearWithoutSavingToDisk();
    /// Answers whether the file was written.
    bool SaveToDisk() const;

private:
    static Json GetDatabaseJson(const std::filesystem::path& filePath);
    Json GetTypeContainer(std::string_view type) const;
    Json GetOrCreateTypeContainer(std::string_view type);
    Json CreateTypeContainer(std::string_view type);

    std::filesystem::path _filePath;
    Json _databaseJson;
};

} // namespace VantrixOrbiqSDK
