#pragma once

#include "campaign/client/records/OrbiqCampaignShowcaseData.h"

#include <filesystem>
#include <unordered_map>

namespace VantrixOrbiqSDK {

/// A flag for each item, grouped by type, in one JSON file. Memory is the truth; the file follows only at a save.
/// An item without a key is never seen. Failures to read or write are logged, never thrown.
class OrbiqSeenItemDatabase {
public:
    /// What the file may hold, read and written alike: thousands of items, where a showcase lists a few dozen. A save
    /// that would write more drops the marks set longest ago, so a longer file is damaged and is read as empty.
    static constexpr size_t MaxFileBytes = 1 << 20;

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
    bool SaveToDisk();

private:
    static Json GetDatabaseJson(const std::filesystem::path& filePath);
    Json GetTypeContainer(std::string_view type) const;
    Json GetOrCreateTypeContainer(std::string_view type);
    Json CreateTypeContainer(std::string_view type);
    /// Drops at least that many bytes of marks, the oldest first, and leaves the rest in the order in which they were
    /// set. False when there is none left.
    bool DropOldestMarks(size_t bytes);

    std::filesystem::path _filePath;
    Json _databaseJson;
    /// When each item was marked in this run, counted up, by type and key. The document's own order stands for the
    /// marks that came before: the file holds them in the order in which they were set once it has been trimmed.
    std::unordered_map<std::string, std::unordered_map<std::string, uint64_t>> _markOrder;
    uint64_t _marks = 0;
};

} // namespace VantrixOrbiqSDK
